#include "file_dialog.h"

#include <windows.h>

#include <string>

#include "keyboard.h"
#include "message_box.h"

namespace e2e {

bool chooseFileToOpen(const Process& process, const std::filesystem::path& file,
                      DWORD timeoutMs) {
  HWND dialog = nullptr;
  if (!waitUntil([&] { return (dialog = findDialogBox(process)) != nullptr; }, timeoutMs)) {
    return false;
  }
  SetForegroundWindow(dialog);
  // The file name box has the focus when the dialog opens.
  waitUntil([&] { return GetForegroundWindow() == dialog; }, timeoutMs);
  const std::wstring path = file.wstring();
  sendText(std::u16string(path.begin(), path.end()));
  sendKey({VK_RETURN});
  return waitUntil([&] { return IsWindow(dialog) == FALSE || !IsWindowVisible(dialog); },
                   timeoutMs);
}

}  // namespace e2e
