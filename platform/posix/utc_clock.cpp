#include "platform/utc_clock.h"

#include <time.h>

namespace platform {

base::Milliseconds SystemUtcClock::now() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

bool SystemUtcClock::set(std::chrono::sys_seconds time) {
  timespec value{};
  value.tv_sec = static_cast<time_t>(time.time_since_epoch().count());
  return clock_settime(CLOCK_REALTIME, &value) == 0;
}

}  // namespace platform
