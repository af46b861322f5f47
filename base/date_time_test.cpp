/*
 * Checks conversions between time points, date values and display text. A date value is a double
 * counting days, with the time of day in its fraction, so noon shows up as .5. The tests
 * concentrate on the edges: sums that round into the next day, input that is not finite, and the
 * last date that still converts.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/text.h"

namespace base {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr sys_days kMay1st2024 = year{2024} / 5 / 1;

TEST(DateTime, DateValueOfAMomentKeepsItsMilliseconds) {
  EXPECT_EQ(dateValueOf(Milliseconds{sys_days{year{1900} / 1 / 1}}), 2.0);
  EXPECT_EQ(dateValueOf(kMay1st2024 + 12h), 45413.5);
  EXPECT_DOUBLE_EQ(dateValueOf(kMay1st2024 + 6h + 500ms), 45413.25 + 500 / 8.64e7);
}

TEST(DateTime, DateValueToSecondsRoundsToTheNearestSecond) {
  const double noon = 45413.5;
  EXPECT_EQ(secondsOfDateValue(noon), kMay1st2024 + 12h);
  EXPECT_EQ(secondsOfDateValue(noon + 0.4 / 86400), kMay1st2024 + 12h);
  EXPECT_EQ(secondsOfDateValue(noon + 0.6 / 86400), kMay1st2024 + 12h + 1s);
  // One millisecond short of midnight rounds up, and the carry has to reach the next day.
  EXPECT_EQ(secondsOfDateValue(dateValueOf(kMay1st2024 + 23h + 59min + 59s + 999ms)),
            sys_seconds{kMay1st2024 + days{1}});
  EXPECT_EQ(secondsOfDateValue(std::nan("")), std::nullopt);
  EXPECT_EQ(secondsOfDateValue(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(secondsOfDateValue(2958466.0), std::nullopt);  // 1 January 10000
  // Noon on 31 December 9999 still converts, so the limit lies between this value and the one
  // above.
  EXPECT_NE(secondsOfDateValue(2958465.5), std::nullopt);
}

TEST(DateTime, TextIsTheSlashedDateAndTheTimeWithoutALeadingZeroHour) {
  EXPECT_EQ(dateTimeText(dateValueOf(kMay1st2024 + 9h + 5min + 7s)), u"2024/05/01 9:05:07");
  EXPECT_EQ(dateTimeText(dateValueOf(kMay1st2024 + 23h + 59min + 59s + 600ms)),
            u"2024/05/02 0:00:00");
  EXPECT_EQ(dateTimeText(2.0), u"1900/01/01 0:00:00");
  EXPECT_EQ(dateTimeText(std::nan("")), u"");
}

}  // namespace
}  // namespace base
