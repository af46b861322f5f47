// The host's message box: MessageBoxW with the model's buttons and icon.
#pragma once

#include <windows.h>

#include <string>

#include "ui/host.h"

namespace ui::win32 {

// Throws std::system_error when the box cannot be shown.
Answer showMessageBox(HWND owner, const std::u16string& text, Buttons buttons, Icon icon,
                      const std::u16string& title);

}  // namespace ui::win32
