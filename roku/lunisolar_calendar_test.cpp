#include "roku/lunisolar_calendar.h"

#include <gtest/gtest.h>

#include <string>

namespace roku {
namespace {

using namespace std::chrono;

std::string text(const year_month_day& d) {
  return std::to_string(static_cast<int>(d.year())) + "-" +
         std::to_string(static_cast<unsigned>(d.month())) + "-" +
         std::to_string(static_cast<unsigned>(d.day()));
}

struct DateCase {
  year_month_day civil;
  OldDate old;
};

void expectOldDates(std::initializer_list<DateCase> cases) {
  LunisolarCalendar calendar;
  for (const auto& c : cases) {
    const auto old = calendar.oldDateOf(c.civil);
    ASSERT_TRUE(old.has_value()) << text(c.civil);
    EXPECT_EQ(*old, c.old) << text(c.civil) << ": got " << (old->leap ? "leap " : "") << old->month
                           << "/" << old->day;
  }
}

TEST(LunisolarCalendar, FindsLunarNewYear) {
  expectOldDates({
      {1990y / 1 / 27, {1, 1, false}},
      {2000y / 2 / 5, {1, 1, false}},
      {2023y / 1 / 22, {1, 1, false}},
      {2023y / 1 / 21, {12, 30, false}},
      {2024y / 2 / 10, {1, 1, false}},
      {2025y / 1 / 29, {1, 1, false}},
      {2034y / 2 / 19, {1, 1, false}},
  });
}

TEST(LunisolarCalendar, PlacesLeapMonths) {
  expectOldDates({
      {2020y / 5 / 23, {4, 1, true}},
      {2023y / 3 / 21, {2, 30, false}},
      {2023y / 3 / 22, {2, 1, true}},
      {2023y / 4 / 19, {2, 29, true}},
      {2023y / 4 / 20, {3, 1, false}},
      {2025y / 7 / 25, {6, 1, true}},
      // 2033: no principal term in the months from 25 August and from
      // 22 December; the leap month is the one after the winter solstice.
      {2033y / 8 / 25, {8, 1, false}},
      {2033y / 11 / 22, {11, 1, false}},
      {2033y / 12 / 22, {11, 1, true}},
      {2034y / 1 / 20, {12, 1, false}},
  });
}

TEST(LunisolarCalendar, CoversExactlyTheYears1900To2100) {
  expectOldDates({
      {1900y / 1 / 1, {12, 1, false}},
      {1900y / 1 / 31, {1, 1, false}},
      {2100y / 12 / 31, {12, 1, false}},
  });
  LunisolarCalendar calendar;
  EXPECT_FALSE(calendar.oldDateOf(1899y / 12 / 31));
  EXPECT_FALSE(calendar.oldDateOf(2101y / 1 / 1));
  EXPECT_FALSE(calendar.oldDateOf(2023y / 2 / 29));
}

// Day by day over the whole range: days count up inside a month of 29 or
// 30 days, months follow in order, a leap month repeats the number before
// it, and leap months come seven times in nineteen years.
TEST(LunisolarCalendar, RunsWithoutGapsFrom1900To2100) {
  LunisolarCalendar calendar;
  OldDate previous = *calendar.oldDateOf(1900y / 1 / 1);
  int leapMonths = 0;
  for (sys_days day = sys_days{1900y / 1 / 2}; day <= sys_days{2100y / 12 / 31}; day += days{1}) {
    const OldDate current = *calendar.oldDateOf(year_month_day{day});
    if (current.day != 1) {
      ASSERT_EQ(current, (OldDate{previous.month, previous.day + 1, previous.leap}))
          << text(year_month_day{day});
      previous = current;
      continue;
    }
    ASSERT_TRUE(previous.day == 29 || previous.day == 30) << text(year_month_day{day});
    if (current.leap) {
      ++leapMonths;
      ASSERT_EQ(current.month, previous.month) << text(year_month_day{day});
      ASSERT_FALSE(previous.leap) << text(year_month_day{day});
    } else {
      ASSERT_EQ(current.month, previous.month % 12 + 1) << text(year_month_day{day});
    }
    previous = current;
  }
  EXPECT_NEAR(leapMonths, 201 * 7 / 19, 1);
}

}  // namespace
}  // namespace roku
