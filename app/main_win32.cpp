#include <windows.h>

#include <string>

#include "app/program.h"
#include "ui/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  ui::win32::Win32Host host;
  const std::wstring args = commandLine != nullptr ? commandLine : L"";
  return app::runProgram(host, std::u16string(args.begin(), args.end()));
}
