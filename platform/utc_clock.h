// The computer's clock in UTC, read to the millisecond and set. Setting needs
// the right to change the system time (the system-time privilege on Windows,
// CAP_SYS_TIME on Linux); without it the clock stays as it was.
#pragma once

#include <chrono>

#include "base/date_time.h"

namespace platform {

class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual base::Milliseconds now() const = 0;
  // False when the clock could not be set.
  [[nodiscard]] virtual bool set(std::chrono::sys_seconds time) = 0;
};

class SystemUtcClock final : public UtcClock {
 public:
  base::Milliseconds now() const override;
  [[nodiscard]] bool set(std::chrono::sys_seconds time) override;
};

}  // namespace platform
