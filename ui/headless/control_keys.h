// What each kind of control does itself with a key that reached it, as the
// system's control would: typing and editing in text boxes, the clipboard
// and undo, moving through lists, opening a combo box's list, ticking a check
// box, clicking a button with Space, moving a calendar. Every kind of control
// has its part here, and only here, in the headless host.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui::headless {

// What the keyboard keeps between keys: the clipboard and one step of undo.
struct EditState {
  std::u16string clipboard;
  std::u16string undoText;
  const Control* undoControl = nullptr;
};

void controlKey(Control& control, const KeyChord& chord, EditState& state);

// Types text at the caret of a text box or into a combo box's edit field.
void typeInto(Control& control, const std::u16string& text, EditState& state);

}  // namespace ui::headless
