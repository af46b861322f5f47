// The Japanese input method of a window, through the IMM API.
#pragma once

#include <windows.h>

#include <optional>

namespace ui::win32 {

// Opens or closes the input method for the window; nothing happens where the
// window has no input context (no input method installed).
void setInputMethodOpenFor(HWND window, bool open);
// Whether it is open; nothing when the window has no input context.
std::optional<bool> inputMethodOpenFor(HWND window);

}  // namespace ui::win32
