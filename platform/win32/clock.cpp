#include <windows.h>

#include "platform/clock.h"

namespace platform {

LocalTime SystemClock::now() const {
  SYSTEMTIME st{};
  GetLocalTime(&st);
  return {base::makeDate(st.wYear, st.wMonth, st.wDay), st.wHour, st.wMinute, st.wSecond};
}

}  // namespace platform
