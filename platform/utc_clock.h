// The computer's clock in UTC, read and moved to the millisecond. Moving it
// needs the right to change the system time (the system-time privilege on
// Windows, CAP_SYS_TIME on Linux); without it the clock stays as it was and
// the result says why.
#pragma once

#include <chrono>

#include "base/date_time.h"

namespace platform {

enum class ClockChange {
  Done,
  NoRight,   // this account may not change the clock
  Declined,  // the user refused the request to change it (the UAC prompt)
  Failed,    // the system refused the time itself
};

class UtcClock {
 public:
  virtual ~UtcClock() = default;
  virtual base::Milliseconds now() const = 0;
  // Sets the clock to its own time at the moment of the change plus
  // `offset`, so that no time passes between reading and setting it.
  [[nodiscard]] virtual ClockChange shift(std::chrono::milliseconds offset) = 0;
};

class SystemUtcClock final : public UtcClock {
 public:
  base::Milliseconds now() const override;
  [[nodiscard]] ClockChange shift(std::chrono::milliseconds offset) override;
};

}  // namespace platform
