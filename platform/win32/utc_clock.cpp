/*
 * Reads the system clock in UTC and moves it by an offset. A shift is first tried within this
 * process; only when the right to do so is lacking is the helper program started elevated and its
 * exit code turned into the result. The caller's thread waits for the helper, up to a time limit.
 */
#include "platform/utc_clock.h"

#include <windows.h>
// (after windows.h)
#include <shellapi.h>

#include "base/wide_text.h"
#include "platform/clock_shift_argument.h"
#include "platform/win32/system_time.h"

namespace platform {
namespace {

using std::chrono::sys_days;

// The folder of this program, where setclock.exe is installed beside it.
std::wstring programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that does not fit is cut off and the full buffer size returned, so only a smaller
    // length is complete. Otherwise the buffer doubles, from 260 to 520 and so on.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // Keeps the last separator, so a file name can be appended directly.
  return path.substr(0, path.find_last_of(L"\\/") + 1);
}

// A normally started program (a filtered token under UAC) lacks the
// privilege: the helper moves the clock, elevated after the standard prompt.
ClockChange shiftThroughHelper(std::chrono::milliseconds offset) {
  const std::wstring helper = programFolder() + reinterpret_cast<const wchar_t*>(kClockHelperFile);
  const std::u16string argument = clockShiftArgument(offset);
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  // Without SEE_MASK_NOCLOSEPROCESS there would be no process handle to wait on.
  run.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  run.lpVerb = L"runas";
  run.lpFile = helper.c_str();
  run.lpParameters = base::wide(argument);
  run.nShow = SW_HIDE;
  if (!ShellExecuteExW(&run)) {
    // ERROR_CANCELLED means that the user refused the prompt, which is told apart from a helper
    // that could not be started.
    return GetLastError() == ERROR_CANCELLED ? ClockChange::Declined : ClockChange::NoRight;
  }
  if (run.hProcess == nullptr) return ClockChange::Failed;
  DWORD code = static_cast<DWORD>(ClockHelperExit::Failed);
  constexpr DWORD kLongestHelperMs = 30'000;
  // After 30 seconds the result is Failed, but the helper is not ended.
  if (WaitForSingleObject(run.hProcess, kLongestHelperMs) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(run.hProcess, &code)) {
    code = static_cast<DWORD>(ClockHelperExit::Failed);
  }
  CloseHandle(run.hProcess);
  switch (static_cast<ClockHelperExit>(code)) {
    case ClockHelperExit::Done:
      return ClockChange::Done;
    case ClockHelperExit::NoRight:
      return ClockChange::NoRight;
    default:
      return ClockChange::Failed;
  }
}

}  // namespace

// Builds the time from the calendar fields, to the millisecond.
base::Milliseconds SystemUtcClock::now() const {
  SYSTEMTIME st{};
  GetSystemTime(&st);
  const sys_days day{std::chrono::year{st.wYear} / st.wMonth / st.wDay};
  return day + std::chrono::hours{st.wHour} + std::chrono::minutes{st.wMinute} +
         std::chrono::seconds{st.wSecond} + std::chrono::milliseconds{st.wMilliseconds};
}

ClockChange SystemUtcClock::shift(std::chrono::milliseconds offset) {
  const ClockChange change = win32::shiftSystemTime(offset);
  // Only NoRight leads on to the helper. After Done a second attempt would move the clock twice,
  // as the offset is relative.
  if (change != ClockChange::NoRight) return change;
  return shiftThroughHelper(offset);
}

}  // namespace platform
