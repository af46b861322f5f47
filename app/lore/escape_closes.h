// The lore windows have no cancel button: Escape anywhere closes them, seen
// by the form before its controls.
#pragma once

#include "ui/form.h"

namespace app::lore {

inline void closeOnEscape(ui::Form& form) {
  form.keyPreview = true;
  form.onKeyDown = [&form](ui::KeyEvent& e) {
    if (e.keyCode == ui::key::kEscape && !e.ctrl && !e.alt && !e.shift) {
      e.handled = true;
      form.close();
    }
  };
}

}  // namespace app::lore
