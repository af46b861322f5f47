// Every child control is subclassed so that its form sees each key-down
// before the control does, and hears when the control takes the focus.
#pragma once

#include <windows.h>

#include "ui/keys.h"
#include "ui/win32/native_control.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

// Marks input that Host::sendKeys synthesised: such keys go to the control
// as typed, without the form's shortcut and handler dispatch (a menu command
// that sends its own shortcut must not run itself again).
inline constexpr ULONG_PTR kSentKeyMarker = 0x64794C66;

// Subclasses native.window and, when it differs, native.focusWindow. The
// NativeControl must outlive both windows.
[[nodiscard]] Win32Status routeKeysToForm(NativeControl& native);

// A key-down of this virtual key with the modifier keys held now.
KeyEvent keyEventFor(WPARAM virtualKey);

// True when the key message being handled came from Host::sendKeys.
bool isSentKey();

}  // namespace ui::win32
