// A model control paired with its native child window.
//
// Child window identifiers: the control at index i of Form::controls() has
// the id kFirstControlId + i (GetDlgItem(formWindow, 1000 + i)). The
// end-to-end driver finds controls by these ids, so they follow the order in
// which a form declares its controls.
#pragma once

#include <windows.h>

#include "ui/control.h"

namespace ui::win32 {

class FormWindow;

inline constexpr int kFirstControlId = 1000;

struct NativeControl {
  Control* control = nullptr;
  FormWindow* form = nullptr;
  HWND window = nullptr;       // the control's own window
  HWND focusWindow = nullptr;  // the window that holds the keyboard focus: the
                               // control itself, or a drop-down combo's edit
};

}  // namespace ui::win32
