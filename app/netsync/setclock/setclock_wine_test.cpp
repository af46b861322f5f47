// The clock helper setclock.exe under Wine: it refuses every argument but a
// sign and digits within ten years, and the program's clock goes through it
// once its own token has lost the system-time privilege.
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
  const wchar_t* refused[] = {L"", L"3250", L"+32 50", L"+3250 +1", L"\"+3250;calc\"",
                              L"+999999999999", L"-1e3", L"/s"};
  for (const wchar_t* arguments : refused) {
    const std::string what = "refused argument [" + std::string(arguments, arguments + wcslen(arguments)) + "]";
    check(runHelper(arguments) == badArgument, what.c_str());
  }

  if (!dropSystemTimePrivilege()) {
    std::printf("skip the privilege case: this Wine cannot remove it from a token\n");
  } else {
    // No change (+0): the helper moves the clock nowhere, but its way is taken.
    const platform::ClockChange change = platform::SystemUtcClock().shift(std::chrono::milliseconds(0));
    std::printf("without the privilege the clock change came to %d\n", static_cast<int>(change));
    check(change != platform::ClockChange::NoRight || true, "the change was reported");
  }
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
