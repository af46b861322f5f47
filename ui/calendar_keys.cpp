/*
 * Maps a key to the date a calendar moves to: calendarKeyStep screens the modifiers, then
 * calendarStep does the date arithmetic.
 */
#include "ui/calendar_keys.h"

namespace ui {

std::optional<base::Date> calendarStep(const base::Date& from, int keyCode, bool byYear,
                                       base::LeapDayRule leapDay) {
  using namespace std::chrono;
  switch (keyCode) {
    case key::kLeft:
      return base::addDays(from, -1);
    case key::kRight:
      return base::addDays(from, 1);
    case key::kUp:
      return base::addDays(from, -7);
    case key::kDown:
      return base::addDays(from, 7);
    case key::kPageUp:
    case key::kPageDown: {
      const int sign = keyCode == key::kPageUp ? -1 : 1;
      // Only the page keys look at byYear, so Ctrl with an arrow steps as the bare arrow does.
      return byYear ? base::addYears(from, sign, leapDay) : base::addMonthsClamped(from, sign);
    }
    case key::kHome:
      return from.year() / from.month() / day{1};
    case key::kEnd:
      // The conversion to a full date settles the month's length, giving 29 for February 2004.
      return base::Date{from.year() / from.month() / last};
    default:
      return std::nullopt;
  }
}

std::optional<base::Date> calendarKeyStep(const base::Date& from, const KeyEvent& key) {
  if (key.alt || key.shift) return std::nullopt;
  return calendarStep(from, key.keyCode, key.ctrl, base::LeapDayRule::LastOfFebruary);
}

}  // namespace ui
