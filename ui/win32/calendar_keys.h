// The month calendar's own keys (arrows, Page Up/Down, Home/End). Windows'
// calendar moves its selection itself; one that does not (Wine's) is moved
// here the same way, so the keys work wherever the program runs.
#pragma once

#include <optional>

#include "base/dates.h"
#include "ui/keys.h"
#include "ui/win32/native_control.h"

namespace ui::win32 {

// After the calendar had the key: when its selection did not move from
// `before`, moves it and tells the model.
void completeCalendarKey(const NativeControl& native, const KeyEvent& key,
                         const std::optional<base::Date>& before);

}  // namespace ui::win32
