#include <windows.h>

#include "platform/clock.h"

namespace platform {

LocalTime SystemClock::now() const {
  SYSTEMTIME st{};
  GetLocalTime(&st);
  return {base::makeDate(st.wYear, st.wMonth, st.wDay), st.wHour, st.wMinute, st.wSecond};
}

// Goes on while the machine sleeps, unlike the interrupt time.
int64_t SystemSteadyClock::elapsedMs() const {
  return static_cast<int64_t>(GetTickCount64());
}

}  // namespace platform
