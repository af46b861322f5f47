// What a month calendar does with its keys: arrows by a day or a week,
// Page Up/Down by a month (Ctrl: a year), Home/End to the month's first and
// last day. Both hosts move a calendar this way when no handler took the key;
// the windows with a calendar of their own step it the same way, each saying
// where 29 February goes a year on.
#pragma once

#include <optional>

#include "base/dates.h"
#include "ui/keys.h"

namespace ui {

// The date `keyCode` moves a calendar to, Page Up/Down by a year when
// `byYear`; nothing for other keys. Which modifiers count is the caller's.
std::optional<base::Date> calendarStep(const base::Date& from, int keyCode, bool byYear,
                                       base::LeapDayRule leapDay);

// The calendar control's own keys: none with Alt or Shift, a year with Ctrl,
// 29 February a year on is 28 February.
std::optional<base::Date> calendarKeyStep(const base::Date& from, const KeyEvent& key);

}  // namespace ui
