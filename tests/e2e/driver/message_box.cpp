#include "message_box.h"

#include <windows.h>

namespace e2e {
namespace {

constexpr UINT kMessageTimeoutMs = 5000;

BOOL CALLBACK readStaticText(HWND child, LPARAM context) {
  wchar_t className[16] = {};
  GetClassNameW(child, className, 16);
  if (lstrcmpiW(className, L"Static") != 0) return TRUE;
  if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return TRUE;
  std::u16string text(1024, u'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(child, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied) ||
      copied == 0) {
    return TRUE;
  }
  text.resize(copied);
  *reinterpret_cast<std::u16string*>(context) = text;
  return FALSE;
}

}  // namespace

std::u16string messageText(const ProgramWindow& box) {
  std::u16string text;
  EnumChildWindows(box.handle(), readStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

}  // namespace e2e
