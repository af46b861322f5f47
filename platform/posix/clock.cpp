#include <ctime>

#include "platform/clock.h"

namespace platform {

LocalTime SystemClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {base::makeDate(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                         static_cast<unsigned>(tm.tm_mday)),
          tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace platform
