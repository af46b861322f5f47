// What a month calendar does with its own keys: arrows by a day or a week,
// Page Up/Down by a month (Ctrl: a year), Home/End to the month's first and
// last day. Both hosts move a calendar this way when no handler took the key.
#pragma once

#include <optional>

#include "base/dates.h"
#include "ui/keys.h"

namespace ui {

// The date a calendar key moves to, or nothing for other keys.
std::optional<base::Date> calendarKeyStep(const base::Date& from, const KeyEvent& key);

}  // namespace ui
