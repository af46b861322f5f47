// The state a library keeps between calls: the place and day of the last set
// call and everything computed for that day. Each library owns one.
#pragma once

#include <array>
#include <optional>

#include "koyomi/events.h"
#include "koyomi/solar_term.h"

namespace koyomi {

class Almanac {
 public:
  // The set call: stores the place (converted to the library's geodetic
  // datum) and the day, then computes the day's solar term and all its sun and
  // moon events. Latitude and longitude in degrees north and east, height in
  // metres.
  void set(double latitudeDeg, double longitudeDeg, double heightM, int year, int month, int day);

  double dayNumber() const { return dayNumber_; }

  // The day number truncated toward zero, modulo 7 with the sign of the
  // dividend: 0 = Sunday ... 6 = Saturday from 2 January 2000 on.
  int weekday() const;

  const SolarTerm& solarTerm() const { return term_; }

  // 1 sunrise, 2 sunset, 3 transit, 4 dawn, 5 dusk; nothing for another index.
  std::optional<Event> sunEvent(int index) const;
  // 1 moonrise, 2 moonset, 3 transit; nothing for another index.
  std::optional<Event> moonEvent(int index) const;

  // Computed anew from the stored day at every call.
  double moonAge(int hour) const { return koyomi::moonAge(dayNumber_, hour); }

 private:
  Observer observer_;
  double dayNumber_ = 0.0;
  SolarTerm term_;
  std::array<Event, 5> sunEvents_{};
  std::array<Event, 3> moonEvents_{};
};

}  // namespace koyomi
