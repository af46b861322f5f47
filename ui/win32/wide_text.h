// Text to and from the W functions, and the text of a window.
#pragma once

#include <windows.h>

#include <string>

#include "base/wide_text.h"

namespace ui::win32 {

using base::fromWide;
using base::wide;

// The whole text of a window (an edit's contents, a button's caption).
inline std::u16string windowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  const int copied = GetWindowTextW(window, wide(text), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace ui::win32
