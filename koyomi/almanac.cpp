/*
 * Computes a day's sun and moon data at once, then answers from the stored results. set() must run
 * before the getters: it converts the place and derives the day number first, because the event
 * searches read both.
 */
#include "koyomi/almanac.h"

#include <cmath>
#include <cstdint>

#include "koyomi/positions.h"

namespace koyomi {

void Almanac::set(double latitudeDeg, double longitudeDeg, double heightM, int year, int month,
                  int day) {
  observer_.latitudeDeg = 1.00010696 * latitudeDeg - 0.000017467 * longitudeDeg - 0.0046024;
  observer_.longitudeDeg = 0.000046047 * latitudeDeg + 1.000083049 * longitudeDeg - 0.010041;
  observer_.heightM = heightM;
  dayNumber_ = dayNumberOf(year, month, day);
  term_ = solarTermOfDay(dayNumber_);

  for (int kind = 1; kind <= 5; ++kind) {
    // Kinds count from 1, array slots from 0.
    sunEvents_[kind - 1] = koyomi::sunEvent(observer_, dayNumber_, static_cast<SunEventKind>(kind));
  }
  const Event moonrise = koyomi::moonEvent(observer_, dayNumber_, MoonEventKind::kMoonrise, 12.0);
  const Event moonset = koyomi::moonEvent(observer_, dayNumber_, MoonEventKind::kMoonset, 12.0);
  // The transit is looked for six hours after the whole hour of the moonrise.
  double transitStart = std::trunc(moonrise.time) + 6.0;
  // A moonrise at 20.4 gives 26, past the day's end, so the search starts at 1; one at 18.9 gives
  // 24 and stays.
  if (transitStart > 24.0) transitStart = 1.0;
  moonEvents_ = {moonrise, moonset,
                 koyomi::moonEvent(observer_, dayNumber_, MoonEventKind::kTransit, transitStart)};
}

int Almanac::weekday() const {
  // Day number 10 gives 3, Wednesday.
  return static_cast<int>(static_cast<int64_t>(std::trunc(dayNumber_)) % 7);
}

std::optional<Event> Almanac::sunEvent(int index) const {
  if (index < 1 || index > 5) return std::nullopt;
  return sunEvents_[index - 1];
}

std::optional<Event> Almanac::moonEvent(int index) const {
  if (index < 1 || index > 3) return std::nullopt;
  return moonEvents_[index - 1];
}

}  // namespace koyomi
