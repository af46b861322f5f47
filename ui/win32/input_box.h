// The one-line input box: a real modal dialog with the prompt as a static
// text before the edit (screen readers read it as the edit's name), the
// default text selected, and OK / キャンセル buttons.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/win32/gui_font.h"

namespace ui::win32 {

// The text typed, or nothing when the user cancels. Throws std::system_error
// when the dialog cannot be created.
std::optional<std::u16string> showInputBox(HWND owner, const GuiFont& font,
                                           const std::u16string& prompt,
                                           const std::u16string& title,
                                           const std::u16string& defaultText,
                                           bool selectDefault = true, bool masked = false);

// Identifiers of the dialog's items, for drivers that fill it in.
inline constexpr int kInputBoxPromptId = 100;
inline constexpr int kInputBoxEditId = 101;

}  // namespace ui::win32
