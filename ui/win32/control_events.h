// Native → model: turns a control's notifications into model calls. Each
// call compares with the model first, so a notification caused by the
// model's own write changes nothing.
#pragma once

#include <windows.h>

#include "ui/win32/native_control.h"

namespace ui::win32 {

// WM_COMMAND notification codes (EN_, LBN_, CBN_, BN_).
void commandFromControl(const NativeControl& native, WORD code);
// WM_NOTIFY from the month calendar.
void notifyFromControl(const NativeControl& native, const NMHDR& header);

}  // namespace ui::win32
