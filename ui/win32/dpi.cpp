/*
 * Tells which DPI a window or the whole system has, and how large a window must be to hold a
 * scaled client area. The newer user32 functions are looked up by name at run time, so the program
 * still loads where they are absent. Each lookup is done once and kept in a static; a null result
 * selects the older call.
 */
#include "ui/win32/dpi.h"

namespace ui::win32 {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForSystemFn = UINT(WINAPI*)();
using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// A user32 function of a later Windows, or nullptr.
template <typename Function>
Function laterFunction(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  // Through void*: GetProcAddress's own type is no real signature.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

int systemDpi() {
  static const auto getDpiForSystem = laterFunction<GetDpiForSystemFn>("GetDpiForSystem");
  if (getDpiForSystem != nullptr) return static_cast<int>(getDpiForSystem());
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return kLayoutDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}

int windowDpi(HWND window) {
  static const auto getDpiForWindow = laterFunction<GetDpiForWindowFn>("GetDpiForWindow");
  // A null window, or a DPI of zero for a handle Windows rejects, ends in the system DPI.
  if (getDpiForWindow != nullptr && window != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return static_cast<int>(dpi);
  }
  return systemDpi();
}

RECT frameForClient(int width, int height, DWORD style, bool hasMenu, DWORD exStyle, int dpi) {
  static const auto adjustForDpi = laterFunction<AdjustForDpiFn>("AdjustWindowRectExForDpi");
  // A 200 by 100 client at 144 DPI starts as 0, 0, 300, 150. The adjustment can push left and top
  // below zero, so the size is right - left by bottom - top.
  RECT frame{0, 0, scaleToDpi(width, dpi), scaleToDpi(height, dpi)};
  if (adjustForDpi != nullptr) {
    adjustForDpi(&frame, style, hasMenu, exStyle, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
  }
  return frame;
}

}  // namespace ui::win32
