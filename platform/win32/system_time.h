// Moves the system clock with this process's own right to: the system-time
// privilege, enabled for the change and disabled again. Used by the program
// and by its elevated helper setclock.exe.
#pragma once

#include <chrono>

#include "platform/utc_clock.h"

namespace platform::win32 {

// NoRight when the process token does not hold the privilege.
ClockChange shiftSystemTime(std::chrono::milliseconds offset);

}  // namespace platform::win32
