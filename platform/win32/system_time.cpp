#include "platform/win32/system_time.h"

#include <windows.h>

namespace platform::win32 {
namespace {

// Enables the system-time privilege of the process for as long as it lives,
// when the token holds it.
class SystemTimePrivilege {
 public:
  SystemTimePrivilege() {
    if (!LookupPrivilegeValueA(nullptr, "SeSystemtimePrivilege", &privilege_)) return;
    if (!OpenProcessToken(GetCurrentProcess(),
                          TOKEN_READ | TOKEN_ADJUST_PRIVILEGES | TOKEN_IMPERSONATE, &token_)) {
      token_ = nullptr;
      return;
    }
    // AdjustTokenPrivileges succeeds for a privilege the token lacks, and
    // says so only through the last error.
    held_ = adjust(SE_PRIVILEGE_ENABLED) && GetLastError() == ERROR_SUCCESS;
  }
  ~SystemTimePrivilege() {
    if (token_ == nullptr) return;
    if (held_) adjust(0);
    CloseHandle(token_);
  }
  SystemTimePrivilege(const SystemTimePrivilege&) = delete;
  SystemTimePrivilege& operator=(const SystemTimePrivilege&) = delete;

  bool held() const { return held_; }

 private:
  bool adjust(DWORD attributes) {
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid = privilege_;
    privileges.Privileges[0].Attributes = attributes;
    SetLastError(ERROR_SUCCESS);
    return AdjustTokenPrivileges(token_, FALSE, &privileges, 0, nullptr, nullptr) != FALSE;
  }

  LUID privilege_{};
  HANDLE token_ = nullptr;
  bool held_ = false;
};

}  // namespace

ClockChange shiftSystemTime(std::chrono::milliseconds offset) {
  const SystemTimePrivilege privilege;
  if (!privilege.held()) return ClockChange::NoRight;
  // The time is read at the change itself, in units of 100 ns.
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks{};
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  const long long shift = offset.count() * 10'000;
  if (shift < 0 && ticks.QuadPart < static_cast<unsigned long long>(-shift)) {
    return ClockChange::Failed;
  }
  ticks.QuadPart += static_cast<unsigned long long>(shift);
  const FILETIME target{ticks.LowPart, ticks.HighPart};
  SYSTEMTIME st{};
  if (!FileTimeToSystemTime(&target, &st)) return ClockChange::Failed;
  if (SetSystemTime(&st)) return ClockChange::Done;
  return GetLastError() == ERROR_PRIVILEGE_NOT_HELD ? ClockChange::NoRight : ClockChange::Failed;
}

}  // namespace platform::win32
