// The clock helper setclock.exe under Wine: it refuses every argument but a
// sign and digits within ten years, and without the system-time privilege
// both it and the program's clock report that right as the cause.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/clock_shift_argument.h"
#include "platform/utc_clock.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
  if (!ok) ++failures;
}

std::wstring helperPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1) + L"setclock.exe";
}

// The helper's exit code for the command line's arguments, or -1.
long runHelper(const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + helperPath() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  WaitForSingleObject(process.hProcess, 30000);
  DWORD code = static_cast<DWORD>(-1);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<long>(code);
}

// Takes the privilege out of this process's token for good.
bool dropSystemTimePrivilege() {
  HANDLE token = nullptr;
  LUID privilege{};
  if (!LookupPrivilegeValueA(nullptr, "SeSystemtimePrivilege", &privilege) ||
      !OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    return false;
  }
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Luid = privilege;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_REMOVED;
  const bool removed = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
                       GetLastError() == ERROR_SUCCESS;
  CloseHandle(token);
  return removed;
}

}  // namespace

int main() {
  const auto badArgument = static_cast<long>(platform::ClockHelperExit::BadArgument);
  const wchar_t* refused[] = {
      L"", L"3250", L"+32 50", L"+3250 +1", L"\"+3250;calc\"", L"+999999999999", L"-1e3", L"/s"};
  for (const wchar_t* arguments : refused) {
    const std::string what =
        "refused argument [" + std::string(arguments, arguments + wcslen(arguments)) + "]";
    check(runHelper(arguments) == badArgument, what.c_str());
  }

  // Without the privilege (the token of a program started normally under
  // UAC), the helper inherits none either and says so; the program's clock
  // goes to the helper and reports the cause instead of a failure to get
  // the time.
  check(dropSystemTimePrivilege(), "the privilege is taken from the token");
  check(runHelper(L"+0") == static_cast<long>(platform::ClockHelperExit::NoRight),
        "the helper without the privilege exits with NoRight");
  const platform::ClockChange change =
      platform::SystemUtcClock().shift(std::chrono::milliseconds(0));
  check(change == platform::ClockChange::NoRight || change == platform::ClockChange::Declined,
        "the clock without the privilege names the cause");
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
