#include "file_dialog.h"

#include <windows.h>

#include <string>

#include "keyboard.h"
#include "message_box.h"

namespace e2e {
namespace {

std::wstring textOf(HWND window) {
  wchar_t text[MAX_PATH * 2] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, MAX_PATH * 2, reinterpret_cast<LPARAM>(text),
                      SMTO_ABORTIFHUNG, 2000, nullptr);
  return text;
}

// The control of the dialog's thread that has the keyboard focus.
HWND focusOf(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

}  // namespace

bool chooseFileToOpen(const Process& process, const std::filesystem::path& file, DWORD timeoutMs) {
  HWND dialog = nullptr;
  if (!waitUntil([&] { return (dialog = findDialogBox(process)) != nullptr; }, timeoutMs)) {
    return false;
  }
  // Ready once its buttons are labelled; then the file name box has the focus.
  HWND okButton = GetDlgItem(dialog, IDOK);
  if (!waitUntil([&] { return !textOf(okButton).empty(); }, timeoutMs)) return false;
  SetForegroundWindow(dialog);
  if (!waitUntil([&] { return GetForegroundWindow() == dialog; }, timeoutMs)) return false;
  HWND nameBox = focusOf(dialog);
  // Typed as a user would, with backslashes only.
  const std::wstring path = std::filesystem::path(file).make_preferred().wstring();
  sendText(std::u16string(path.begin(), path.end()));
  if (!waitUntil([&] { return textOf(nameBox) == path; }, timeoutMs)) return false;
  sendKey({VK_RETURN});
  return waitUntil([&] { return IsWindow(dialog) == FALSE || !IsWindowVisible(dialog); },
                   timeoutMs);
}

}  // namespace e2e
