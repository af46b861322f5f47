#include "ui/calendar_keys.h"

#include <gtest/gtest.h>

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
  for (const auto& c : cases) {
    EXPECT_EQ(calendarKeyStep(makeDate(2004, 3, 31), c.key), c.to) << c.key.keyCode;
  }
}

}  // namespace
}  // namespace ui
