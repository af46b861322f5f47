// Time scales of the calendar computation. Instants are Julian days: JDE in
// Terrestrial Time for the series, JD in Universal Time for the civil clock.
#pragma once

#include <chrono>
#include <cmath>

namespace roku {

inline constexpr double kJulianDayOfUnixEpoch = 2440587.5;  // 1970-01-01 00:00 UT
inline constexpr double kJ2000 = 2451545.0;                 // 2000-01-01 12:00 TT
inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr double kJstOffsetDays = 9.0 / 24.0;  // Japan Standard Time = UT + 9 h

// ΔT = TT − UT in seconds for a decimal year (see delta_t.cpp for its source).
double deltaTSeconds(double decimalYear);

// Universal Time of an instant given in Terrestrial Time.
inline double universalTimeOf(double jde) {
  const double decimalYear = 2000.0 + (jde - kJ2000) / 365.25;
  return jde - deltaTSeconds(decimalYear) / kSecondsPerDay;
}

// The Japanese civil date on which an instant (JDE, Terrestrial Time) falls.
inline std::chrono::sys_days jstDateOf(double jde) {
  const double jstDays = universalTimeOf(jde) + kJstOffsetDays - kJulianDayOfUnixEpoch;
  return std::chrono::sys_days{std::chrono::days{static_cast<int>(std::floor(jstDays))}};
}

// Julian day (UT) of 00:00 UT on a civil date.
inline double julianDayOf(std::chrono::sys_days date) {
  return kJulianDayOfUnixEpoch + date.time_since_epoch().count();
}

}  // namespace roku
