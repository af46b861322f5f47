// The clipboard's Unicode text.
#pragma once

#include <windows.h>

#include <string>

namespace ui::win32 {

// Empty when the clipboard holds no text or cannot be opened.
std::u16string readClipboardText(HWND owner);
// Throws std::system_error when the text could not be placed.
void writeClipboardText(HWND owner, const std::u16string& text);

}  // namespace ui::win32
