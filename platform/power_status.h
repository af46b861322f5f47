// The power state of the computer: mains or battery, the battery's charge
// and how long it lasts. Each value has its own "no reading" mark.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct PowerStatus {
  static constexpr int kNoReading = 255;        // AC line, charge, battery state
  static constexpr long kNoLifetime = -1;       // lifetimes in seconds
  int acLine = kNoReading;                      // 0 off line, 1 on line
  long fullLifetimeSeconds = kNoLifetime;       // a full battery's life
  int chargePercent = kNoReading;               // 0-100
  long remainingLifetimeSeconds = kNoLifetime;  // what is left
  // 1 high, 2 low, 4 critical, 8 charging, 128 no battery; the system may
  // combine them.
  int batteryState = kNoReading;
};

// Reads the system's power state now.
PowerStatus readPowerStatus();

#ifndef _WIN32
// The same from a folder laid out as the kernel's power-supply class
// (/sys/class/power_supply): one folder per supply with its attribute files.
PowerStatus readPowerStatusFrom(const std::u16string& supplyFolder);
#endif

}  // namespace platform
