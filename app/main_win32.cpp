#include <windows.h>

#include <string>

#include "app/program.h"
#include "platform/win32/com_pointer.h"
#include "ui/win32/win32_host.h"

namespace {

// Libraries are loaded from the system's folder and the program's own only,
// never from the current folder or PATH, where anyone may leave a file by a
// library's name. SetDefaultDllDirectories is looked up: older systems lack it.
void loadLibrariesOnlyFromSafeFolders() {
  SetDllDirectoryW(L"");
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDefault != nullptr) {
    setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32 | LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  loadLibrariesOnlyFromSafeFolders();
  // The window thread is in a COM apartment for the whole run (the speech
  // object, the shell's dialogs) and leaves it last, after every window.
  const platform::win32::ComApartment com;
  ui::win32::Win32Host host;
  const std::wstring args = commandLine != nullptr ? commandLine : L"";
  return app::runProgram(host, std::u16string(args.begin(), args.end()));
}
