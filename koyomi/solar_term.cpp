/*
 * Finds the term of a day from the sun's longitude at both ends of it: the whole degrees crossed
 * in between are looked up in a table in order, and the first one listed gets its hour by linear
 * interpolation.
 */
#include "koyomi/solar_term.h"

#include <cmath>

#include "koyomi/positions.h"

namespace koyomi {

namespace {

struct TermStart {
  int degree;
  int index;
};

// 360 stands beside 0 because the walk takes a turn off only above 360, so exactly 360 is looked
// up as itself.
constexpr TermStart kTermStarts[] = {
    {27, 0},   {117, 0},  {207, 0},  {297, 0},  // 土用 of each season
    {285, 1},  {300, 2},  {315, 3},  {330, 4},  {345, 5},  {0, 6},    {360, 6},
    {15, 7},   {30, 8},   {45, 9},   {60, 10},  {75, 11},  {80, 12},  {90, 13},
    {100, 14}, {105, 15}, {120, 16}, {135, 17}, {150, 18}, {165, 19}, {180, 20},
    {195, 21}, {210, 22}, {225, 23}, {240, 24}, {255, 25}, {270, 26},
};

}  // namespace

int termIndexOfDegree(int degree) {
  for (const TermStart& start : kTermStarts) {
    if (start.degree == degree) return start.index;
  }
  return kNoTerm;
}

SolarTerm solarTermOfDay(double dayNumber) {
  const double startLongitude = sunPosition(timeArgument(dayNumber, 0.0)).longitudeDeg;
  double endLongitude = sunPosition(timeArgument(dayNumber, 1.0)).longitudeDeg;
  // The mean longitude wraps from 360 to 0 on one day a little after the
  // vernal equinox; count that day's degrees on past 360.
  if (endLongitude < startLongitude) endLongitude += 360.0;
  const double dailyMotion = endLongitude - startLongitude;
  const double endDegree = std::trunc(endLongitude);
  for (double degree = std::trunc(startLongitude) + 1.0; degree <= endDegree; degree += 1.0) {
    const int index = termIndexOfDegree(static_cast<int>(degree > 360.0 ? degree - 360.0 : degree));
    // On 2024-03-20, from 359.5 to 360.49, degree 360 gives 0.5 x 24 / 0.99 = 12.1 h.
    if (index != kNoTerm) return {index, (degree - startLongitude) * 24.0 / dailyMotion};
  }
  return {};
}

}  // namespace koyomi
