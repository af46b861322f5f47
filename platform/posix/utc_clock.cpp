/*
 * Reads and shifts the system's real-time clock. shift() reads the time, adds the offset in whole
 * seconds plus nanoseconds, normalises the sum and sets it.
 */
#include "platform/utc_clock.h"

#include <time.h>

#include <cerrno>

namespace platform {

base::Milliseconds SystemUtcClock::now() const {
  return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

ClockChange SystemUtcClock::shift(std::chrono::milliseconds offset) {
  timespec value{};
  if (clock_gettime(CLOCK_REALTIME, &value) != 0) return ClockChange::Failed;
  constexpr long long kNanosecondsPerSecond = 1'000'000'000;
  // Division and remainder truncate toward zero, so -1500 ms gives -1 s and -500,000,000 ns; one
  // carry below restores the range clock_settime accepts.
  long long nanoseconds = value.tv_nsec + offset.count() % 1000 * 1'000'000;
  long long seconds = value.tv_sec + offset.count() / 1000;
  if (nanoseconds < 0) {
    nanoseconds += kNanosecondsPerSecond;
    --seconds;
  } else if (nanoseconds >= kNanosecondsPerSecond) {
    nanoseconds -= kNanosecondsPerSecond;
    ++seconds;
  }
  value.tv_sec = static_cast<time_t>(seconds);
  value.tv_nsec = static_cast<long>(nanoseconds);
  if (clock_settime(CLOCK_REALTIME, &value) == 0) return ClockChange::Done;
  return errno == EPERM ? ClockChange::NoRight : ClockChange::Failed;
}

}  // namespace platform
