// setclock.exe: moves the system clock by the offset in milliseconds given as
// its only argument ("+3250"), and nothing else. dayleaf starts it elevated,
// after the standard UAC prompt, when its own token may not set the clock.
// The exit code tells how it went (platform::ClockHelperExit).
#include <windows.h>
// (after windows.h)
#include <shellapi.h>

#include <optional>

#include "platform/clock_shift_argument.h"
#include "platform/win32/system_time.h"

namespace {

int exitCode(platform::ClockHelperExit exit) {
  return static_cast<int>(exit);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using platform::ClockHelperExit;
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return exitCode(ClockHelperExit::BadArgument);
  std::optional<std::chrono::milliseconds> offset;
  if (count == 2) {
    offset = platform::parseClockShiftArgument(reinterpret_cast<const char16_t*>(arguments[1]));
  }
  LocalFree(arguments);
  if (!offset) return exitCode(ClockHelperExit::BadArgument);
  switch (platform::win32::shiftSystemTime(*offset)) {
    case platform::ClockChange::Done:
      return exitCode(ClockHelperExit::Done);
    case platform::ClockChange::NoRight:
      return exitCode(ClockHelperExit::NoRight);
    default:
      return exitCode(ClockHelperExit::Failed);
  }
}
