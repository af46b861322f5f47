// Today and now come from a clock that tests can fix.
#pragma once

#include <cstdint>

#include "base/dates.h"

namespace platform {

struct LocalTime {
  base::Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime now() const = 0;
  base::Date today() const { return now().date; }
};

// The machine's local time.
class SystemClock final : public Clock {
 public:
  LocalTime now() const override;
};

// A clock that stands still until it is set.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalTime t) : time_(t) {}
  LocalTime now() const override { return time_; }
  void set(LocalTime t) { time_ = t; }

 private:
  LocalTime time_;
};

// Milliseconds that only go forward, whatever is done to the clock on the
// wall; the time the machine spends asleep counts. For lengths of time.
class SteadyClock {
 public:
  virtual ~SteadyClock() = default;
  virtual int64_t elapsedMs() const = 0;
};

class SystemSteadyClock final : public SteadyClock {
 public:
  int64_t elapsedMs() const override;
};

}  // namespace platform
