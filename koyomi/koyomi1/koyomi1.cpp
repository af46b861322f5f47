/*
 * Keeps one day's results in a single file-wide Almanac: setset fills it, and the other exports
 * read it, folding each event into one double.
 */
#include "koyomi/koyomi1/koyomi1.h"

#include <cmath>
#include <optional>

#include "koyomi/almanac.h"

namespace {

koyomi::Almanac state;

constexpr double kBadIndex = 999999.999;

double pack(const std::optional<koyomi::Event>& event) {
  if (!event) return kBadIndex;
  // A sunrise at 6.84006 h and 118.13 degrees packs to 6840 + 0.11813 = 6840.11813.
  return std::trunc(event->time * 1000.0) + event->value * 0.001;
}

}  // namespace

double KOYOMI_CALL setset(double latitude, double longitude, double height, int year, int month,
                          int day) {
  state.set(latitude, longitude, height, year, month, day);
  const koyomi::SolarTerm& term = state.solarTerm();
  if (term.index == koyomi::kNoTerm) return 27.0;
  return term.index + term.hour * 0.001;
}

double KOYOMI_CALL geturei(int hour) {
  return state.moonAge(hour);
}

double KOYOMI_CALL moon(int index) {
  return pack(state.moonEvent(index));
}

double KOYOMI_CALL sun(int index) {
  return pack(state.sunEvent(index));
}
