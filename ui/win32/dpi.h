// Dots per inch of a window's screen. Forms are laid out in pixels at 96
// DPI; a window shows them scaled by the DPI of the screen it is on (the
// program is per-monitor DPI aware through its manifest). The per-monitor
// functions come from Windows 10; on older systems the system DPI serves.
#pragma once

#include <windows.h>

namespace ui::win32 {

inline constexpr int kLayoutDpi = 96;

inline int scaleToDpi(int value, int dpi) {
  return MulDiv(value, dpi, kLayoutDpi);
}

int systemDpi();
int windowDpi(HWND window);

// The window rectangle around a client area of this size.
RECT frameForClient(int width, int height, DWORD style, bool hasMenu, DWORD exStyle, int dpi);

}  // namespace ui::win32
