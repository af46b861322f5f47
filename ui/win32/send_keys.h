// Host::sendKeys: a key chord for the control that has the focus.
#pragma once

#include "ui/keys.h"

namespace ui::win32 {

// Ctrl+Z/X/C/V/A in an edit become its own undo, cut, copy, paste and select
// all messages (done at once); any other chord is typed through SendInput and
// arrives with the next messages, marked so that the form's shortcuts and
// key handlers do not see it; nothing is typed while another program is in
// front. Throws std::system_error when the input is refused.
void sendKeysToFocus(const KeyChord& chord);

}  // namespace ui::win32
