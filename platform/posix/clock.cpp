/*
 * Gives the local wall-clock time in whole seconds and, apart from it, a millisecond count for
 * measuring intervals, which setting the wall clock does not shift.
 */
#include <time.h>

#include <ctime>

#include "platform/clock.h"

namespace platform {

LocalTime SystemClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
  return {base::makeDate(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                         static_cast<unsigned>(tm.tm_mday)),
          tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int64_t SystemSteadyClock::elapsedMs() const {
#ifdef CLOCK_BOOTTIME
  constexpr clockid_t kClock = CLOCK_BOOTTIME;  // goes on while the machine sleeps
#else
  constexpr clockid_t kClock = CLOCK_MONOTONIC;
#endif
  timespec t{};
  clock_gettime(kClock, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

}  // namespace platform
