#include <windows.h>

#include <string>

#include "app/program.h"
#include "platform/win32/com_pointer.h"
#include "ui/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // The window thread is in a COM apartment for the whole run (the speech
  // object, the shell's dialogs) and leaves it last, after every window.
  const platform::win32::ComApartment com;
  ui::win32::Win32Host host;
  const std::wstring args = commandLine != nullptr ? commandLine : L"";
  return app::runProgram(host, std::u16string(args.begin(), args.end()));
}
