#include "platform/utc_clock.h"

#include <windows.h>

namespace platform {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// Enables or disables the system-time privilege of the process for as long
// as it lives. A privilege that cannot be looked up or a token that cannot be
// opened leaves it as it was; setting the time is still tried.
class SystemTimePrivilege {
 public:
  SystemTimePrivilege() {
    if (!LookupPrivilegeValueA(nullptr, "SeSystemtimePrivilege", &privilege_)) return;
    if (!OpenProcessToken(GetCurrentProcess(),
                          TOKEN_READ | TOKEN_ADJUST_PRIVILEGES | TOKEN_IMPERSONATE, &token_)) {
      token_ = nullptr;
      return;
    }
    adjust(SE_PRIVILEGE_ENABLED);
  }
  ~SystemTimePrivilege() {
    if (token_ == nullptr) return;
    adjust(0);
    CloseHandle(token_);
  }
  SystemTimePrivilege(const SystemTimePrivilege&) = delete;
  SystemTimePrivilege& operator=(const SystemTimePrivilege&) = delete;

 private:
  void adjust(DWORD attributes) {
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid = privilege_;
    privileges.Privileges[0].Attributes = attributes;
    AdjustTokenPrivileges(token_, FALSE, &privileges, 0, nullptr, nullptr);
  }

  LUID privilege_{};
  HANDLE token_ = nullptr;
};

}  // namespace

base::Milliseconds SystemUtcClock::now() const {
  SYSTEMTIME st{};
  GetSystemTime(&st);
  const sys_days day{std::chrono::year{st.wYear} / st.wMonth / st.wDay};
  return day + std::chrono::hours{st.wHour} + std::chrono::minutes{st.wMinute} +
         std::chrono::seconds{st.wSecond} + std::chrono::milliseconds{st.wMilliseconds};
}

bool SystemUtcClock::set(std::chrono::sys_seconds time) {
  const sys_days day = std::chrono::floor<days>(time);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{time - day};
  SYSTEMTIME st{};  // a year before 1601 is refused by SetSystemTime
  st.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  st.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  st.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  st.wDayOfWeek = static_cast<WORD>(std::chrono::weekday{day}.c_encoding());
  st.wHour = static_cast<WORD>(clock.hours().count());
  st.wMinute = static_cast<WORD>(clock.minutes().count());
  st.wSecond = static_cast<WORD>(clock.seconds().count());
  const SystemTimePrivilege privilege;
  return SetSystemTime(&st) != FALSE;
}

}  // namespace platform
