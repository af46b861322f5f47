// Key-downs as the model sees them, read from the message being handled.
#pragma once

#include <windows.h>

#include "ui/keys.h"

namespace ui::win32 {

// Marks input that Host::sendKeys synthesised: such keys go to the control
// as typed, without the form's shortcut and handler dispatch (a menu command
// that sends its own shortcut must not run itself again).
inline constexpr ULONG_PTR kSentKeyMarker = 0x64794C66;

// A key-down of this virtual key with the modifier keys held now.
KeyEvent keyEventFor(WPARAM virtualKey);

// True when the key message being handled came from Host::sendKeys.
bool isSentKey();

}  // namespace ui::win32
