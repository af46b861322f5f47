/*
 * Checks both stepping functions, first with literal cases and then with a shared table that lists
 * a start date, a key chord and the date expected under each leap-day rule.
 */
#include "ui/calendar_keys.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "ui/tests/calendar_step_cases.h"

namespace ui {
namespace {

using base::makeDate;

TEST(CalendarKeys, StepsOfTheCalendarsOwnKeys) {
  struct Case {
    KeyEvent key;
    std::optional<base::Date> to;
  } cases[] = {
      {{key::kLeft}, makeDate(2004, 3, 30)},
      {{key::kDown}, makeDate(2004, 4, 7)},
      {{key::kPageUp}, makeDate(2004, 2, 29)},  // no 31 February
      {{key::kPageDown, false, true}, makeDate(2005, 3, 31)},
      {{key::kHome}, makeDate(2004, 3, 1)},
      {{key::kEnd}, makeDate(2004, 3, 31)},
      {{key::kLeft, true}, std::nullopt},  // Shift: not the calendar's
      {{key::kReturn}, std::nullopt},
  };
  // Each case starts from 31 March 2004, so a step can leave the month or land in a shorter one:
  // Down gives 7 April, Page Up is cut to 29 February.
  for (const auto& c : cases) {
    EXPECT_EQ(calendarKeyStep(makeDate(2004, 3, 31), c.key), c.to) << c.key.keyCode;
  }
}

// The calendar control keeps the month: 29 February a year on is 28 February.
TEST(CalendarKeys, EveryStepOfTheTable) {
  for (const auto& c : tests::kCalendarStepCases) {
    const KeyEvent key{c.chord.keyCode, c.chord.shift, c.chord.ctrl, c.chord.alt};
    EXPECT_EQ(calendarKeyStep(c.from, key), c.leapDayToFebruary28)
        << base::toUtf8(base::formatSlashed(c.from)) << " " << base::toUtf8(c.chord.text());
  }
}

// Shift and Alt are not passed here, yet the first column is the one the test above uses. A row
// joining either modifier to a calendar key could not satisfy both tests.
TEST(CalendarKeys, StepsUnderEitherLeapDayRule) {
  for (const auto& c : tests::kCalendarStepCases) {
    SCOPED_TRACE(base::toUtf8(base::formatSlashed(c.from)) + " " + base::toUtf8(c.chord.text()));
    EXPECT_EQ(calendarStep(c.from, c.chord.keyCode, c.chord.ctrl, base::LeapDayRule::LastOfFebruary),
              c.leapDayToFebruary28);
    EXPECT_EQ(calendarStep(c.from, c.chord.keyCode, c.chord.ctrl, base::LeapDayRule::FirstOfMarch),
              c.leapDayToMarch1);
  }
}

}  // namespace
}  // namespace ui
