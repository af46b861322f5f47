#include "platform/programs.h"

#include <windows.h>
// shellapi.h needs windows.h before it.
#include <shellapi.h>

namespace platform {

namespace {

const wchar_t* wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The started process's handle, or null when it could not be started.
HANDLE startProcess(const std::u16string& commandLine, WindowShow show) {
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = show == WindowShow::Minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  std::u16string writable = commandLine;  // CreateProcessW may write into it
  if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(writable.data()), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &si, &pi)) {
    return nullptr;
  }
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

class Win32Programs final : public Programs {
 public:
  bool start(const std::u16string& commandLine, WindowShow show) override {
    HANDLE process = startProcess(commandLine, show);
    if (process == nullptr) return false;
    CloseHandle(process);
    return true;
  }

  bool runAndWait(const std::u16string& commandLine, WindowShow show,
                  const std::function<void()>& whileWaiting) override {
    HANDLE process = startProcess(commandLine, show);
    if (process == nullptr) return false;
    while (WaitForSingleObject(process, 50) == WAIT_TIMEOUT) {
      if (whileWaiting) whileWaiting();
    }
    CloseHandle(process);
    return true;
  }

  bool openWithAssociation(const std::u16string& path,
                           const std::u16string& workingFolder) override {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", wide(path), nullptr, wide(workingFolder), SW_SHOWNORMAL));
    return result > 32;
  }
};

}  // namespace

std::unique_ptr<Programs> systemPrograms() {
  return std::make_unique<Win32Programs>();
}

std::u16string quotedArgument(const std::u16string& path) {
  // A file name cannot hold a double quote on Windows.
  return u"\"" + path + u"\"";
}

}  // namespace platform
