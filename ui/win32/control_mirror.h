// Model → native: brings a native control in line with the model, writing
// only what differs, so the notifications a write causes find nothing new.
// Also the readers of native state that the other direction shares.
#pragma once

#include <windows.h>

#include <optional>

#include "base/dates.h"
#include "ui/win32/native_control.h"

namespace ui::win32 {

void mirrorProperty(const NativeControl& native, Property property);
// The state not given at creation: items, selection, check mark, date.
void mirrorInitialState(const NativeControl& native);

// The list's selected index as the model counts it: the focused item of a
// multi-selection when it is selected, else its first selected item; -1 for
// none.
int nativeListIndex(const NativeControl& native);
std::optional<base::Date> nativeDate(HWND calendar);
base::Date fromSystemTime(const SYSTEMTIME& time);
SYSTEMTIME toSystemTime(const base::Date& date);

}  // namespace ui::win32
