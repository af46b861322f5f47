/*
 * Decides what Tab, Enter and Esc mean for the focused control and changes nothing itself: the
 * caller carries out the answer. Any chord with Alt is turned away before the key is looked at.
 * Enter away from a button depends on keepsOwnEnter, while Esc checks for an open combo list on
 * its own.
 */
#include "ui/key_policy.h"

#include "ui/control.h"

namespace ui {

bool keepsOwnEnter(const Control& control) {
  switch (control.kind()) {
    case Control::Kind::TextBox:
      return static_cast<const TextBox&>(control).multiLine;
    case Control::Kind::ComboBox:
      if (static_cast<const ComboBox&>(control).droppedDown()) return true;
      return static_cast<bool>(control.onKeyDown);
    case Control::Kind::ListBox:
      return static_cast<bool>(control.onKeyDown);
    default:
      return false;
  }
}

StandardKey standardKeyFor(const Control* target, const KeyEvent& key, EscapeTargets escape) {
  if (key.alt) return StandardKey::None;
  switch (key.keyCode) {
    case key::kTab:
      if (key.ctrl) return StandardKey::None;
      return key.shift ? StandardKey::PreviousControl : StandardKey::NextControl;
    case key::kReturn:
      if (key.ctrl) return StandardKey::None;
      if (target == nullptr) return StandardKey::ClickDefault;
      if (target->kind() == Control::Kind::Button) return StandardKey::ClickFocused;
      return keepsOwnEnter(*target) ? StandardKey::None : StandardKey::ClickDefault;
    case key::kEscape: {
      // With no focused control the cast gives null, so Esc still reaches the window's own
      // targets.
      const auto* combo = dynamic_cast<const ComboBox*>(target);
      if (combo != nullptr && combo->droppedDown()) return StandardKey::None;
      // Asked before closing, and with no look at the modifiers: Shift+Esc clicks the cancel
      // button too.
      if (escape.cancelButton) return StandardKey::ClickCancel;
      // Only a plain Esc closes a window.
      return escape.closeOnEsc && key.chord() == plain(key::kEscape) ? StandardKey::CloseWindow
                                                                     : StandardKey::None;
    }
    default:
      return StandardKey::None;
  }
}

}  // namespace ui
