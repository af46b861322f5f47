/*
 * Keeps the computed day in one file-wide Almanac that setdata fills and the other exports read,
 * handing each event back as a returned time plus an optional pointer write.
 */
#include "koyomi/koyomi3/koyomi3.h"

#include <optional>

#include "koyomi/almanac.h"

namespace {

koyomi::Almanac state;

constexpr double kBadIndexTime = 99.9;
constexpr double kBadIndexValue = 999.9;

double unpack(const std::optional<koyomi::Event>& event, double* value) {
  // An empty optional, which stands for an unknown index, becomes 99.9 and 999.9; an event that
  // was not found passes through as 0 and 0.
  const koyomi::Event result = event.value_or(koyomi::Event{kBadIndexTime, kBadIndexValue});
  if (value != nullptr) *value = result.value;
  return result.time;
}

}  // namespace

double KOYOMI_CALL setdata(double latitude, double longitude, double height, int year, int month,
                           int day, int* weekday, int* termIndex) {
  state.set(latitude, longitude, height, year, month, day);
  if (weekday != nullptr) *weekday = state.weekday();
  if (termIndex != nullptr) *termIndex = state.solarTerm().index;
  return state.solarTerm().hour;
}

double KOYOMI_CALL moonage(int hour) {
  return state.moonAge(hour);
}

double KOYOMI_CALL moonrs(int index, double* value) {
  return unpack(state.moonEvent(index), value);
}

double KOYOMI_CALL sunrs(int index, double* value) {
  return unpack(state.sunEvent(index), value);
}
