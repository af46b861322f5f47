// Creates a control's native window: picks the window class and the styles,
// nothing else. Every kind is a real system control, so screen readers read
// it without help.
#pragma once

#include <windows.h>

#include "ui/win32/native_control.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

// Creates the child window with id kFirstControlId + index and the given font.
// Fills out.window and out.focusWindow.
[[nodiscard]] Win32Status createControlWindow(HWND parent, Control& control, int index, HFONT font,
                                              NativeControl& out);

// The native window's rectangle for the model's bounds: a combo box's window
// also covers its drop-down list.
RECT nativeRect(const Control& control);

}  // namespace ui::win32
