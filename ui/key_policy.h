// The keys every window handles alike, once no menu shortcut and no handler
// has taken them: Tab and Shift+Tab move through the tab order, Enter clicks
// the focused button or else the default button, Esc clicks the cancel
// button or, in a window that closes on Esc and has no cancel button to
// take it, closes the window as its close box does. Some controls keep Enter for themselves: a
// multi-line text box (a new line), a list or combo box with its own key handler, and a combo box
// whose list is open (Enter and Esc close the list). Both hosts ask this one
// table and leave every other key to the control itself.
#pragma once

#include "ui/keys.h"

namespace ui {

class Control;

enum class StandardKey {
  None,             // the control's own key (typing, arrows, Space ...)
  NextControl,      // Tab
  PreviousControl,  // Shift+Tab
  ClickFocused,     // Enter on a button
  ClickDefault,     // Enter elsewhere
  ClickCancel,      // Esc
  CloseWindow,      // Esc in a window that closes on Esc, no cancel button
};

// What a window offers Esc: an enabled cancel button, or closing itself.
struct EscapeTargets {
  bool cancelButton = false;
  bool closeOnEsc = false;
};

// What the key means for the window whose focused control is `target`
// (nullptr when no control has the focus).
StandardKey standardKeyFor(const Control* target, const KeyEvent& key, EscapeTargets escape);

// True when the control handles Enter itself.
bool keepsOwnEnter(const Control& control);

}  // namespace ui
