/*
 * Copies the system's battery and mains readings into a PowerStatus, passing the status bytes on
 * undecoded.
 */
#include "platform/power_status.h"

#include <windows.h>

namespace platform {

PowerStatus readPowerStatus() {
  PowerStatus status;
  SYSTEM_POWER_STATUS system{};
  // On failure the caller gets the defaults of PowerStatus, with no other sign of the error.
  if (!GetSystemPowerStatus(&system)) return status;
  status.acLine = system.ACLineStatus;
  status.batteryState = system.BatteryFlag;
  status.chargePercent = system.BatteryLifePercent;
  // (DWORD)-1 stands for "unknown".
  status.fullLifetimeSeconds = system.BatteryFullLifeTime == static_cast<DWORD>(-1)
                                   ? PowerStatus::kNoLifetime
                                   : static_cast<long>(system.BatteryFullLifeTime);
  // 5400 is passed on as it is, while 0xFFFFFFFF becomes kNoLifetime.
  status.remainingLifetimeSeconds = system.BatteryLifeTime == static_cast<DWORD>(-1)
                                        ? PowerStatus::kNoLifetime
                                        : static_cast<long>(system.BatteryLifeTime);
  return status;
}

}  // namespace platform
