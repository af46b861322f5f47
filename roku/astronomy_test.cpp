#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "roku/astro_time.h"
#include "roku/new_moon.h"
#include "roku/solar_longitude.h"

namespace roku {
namespace {

using namespace std::chrono;

// Pinned values of the worked examples in Meeus, "Astronomical Algorithms"
// (2nd ed.): a changed coefficient shows here at once.
TEST(Astronomy, MatchesWorkedExamples) {
  // Example 49.a: the new moon of mid-February 1977.
  EXPECT_NEAR(newMoonInstant(-283), 2443192.65118, 0.00001);
  // Example 25.b: apparent longitude of the Sun on 1992 October 13.0 TT,
  // 199°54'21.818".
  EXPECT_NEAR(apparentSolarLongitudeDeg(2448908.5), 199.0 + 54.0 / 60 + 21.818 / 3600, 0.5 / 3600);
}

struct PublishedInstant {
  int year, month, day, hour, minute;  // UT, as published to the minute
};

double julianDayOf(const PublishedInstant& p) {
  return roku::julianDayOf(sys_days{std::chrono::year{p.year} / p.month / p.day}) +
         (p.hour * 60 + p.minute) / 1440.0;
}

double errorSeconds(double computedJde, const PublishedInstant& p) {
  return (universalTimeOf(computedJde) - julianDayOf(p)) * kSecondsPerDay;
}

// Published equinoxes and solstices (UT, rounded to the minute): the solar
// longitude of 0°, 90°, 180° or 270° must be reached within a minute.
TEST(Astronomy, FindsEquinoxesAndSolsticesWithinAMinute) {
  const PublishedInstant instants[] = {
      {2000, 3, 20, 7, 35},  {2000, 6, 21, 1, 48},  {2000, 9, 22, 17, 27}, {2000, 12, 21, 13, 37},
      {2020, 3, 20, 3, 50},  {2020, 6, 20, 21, 44}, {2020, 9, 22, 13, 31}, {2020, 12, 21, 10, 2},
      {2023, 3, 20, 21, 24}, {2023, 6, 21, 14, 57}, {2023, 9, 23, 6, 50},  {2023, 12, 22, 3, 27},
      {2024, 3, 20, 3, 6},   {2024, 6, 20, 20, 51}, {2024, 9, 22, 12, 44}, {2024, 12, 21, 9, 21},
  };
  double worst = 0, sumSquares = 0;
  for (const auto& p : instants) {
    const double longitudeDeg = 90.0 * ((p.month / 3 + 3) % 4);  // Mar 0°, Jun 90° ...
    const double found = solarLongitudeInstant(longitudeDeg, julianDayOf(p) + 3.0);
    const double error = errorSeconds(found, p);
    EXPECT_LT(std::abs(error), 60.0) << p.year << "-" << p.month;
    worst = std::max(worst, std::abs(error));
    sumSquares += error * error;
  }
  std::printf("solar terms: worst %.0f s, rms %.0f s\n", worst,
              std::sqrt(sumSquares / std::size(instants)));
}

// Published new moons (UT, rounded to the minute).
TEST(Astronomy, FindsNewMoonsWithinAMinute) {
  const PublishedInstant instants[] = {
      {1999, 8, 11, 11, 8},  {2000, 1, 6, 18, 14},  {2009, 7, 22, 2, 35}, {2017, 8, 21, 18, 30},
      {2023, 1, 21, 20, 53}, {2024, 1, 11, 11, 57}, {2024, 2, 9, 22, 59}, {2025, 1, 29, 12, 36},
  };
  double worst = 0, sumSquares = 0;
  for (const auto& p : instants) {
    const int k = static_cast<int>(std::lround((julianDayOf(p) - 2451550.1) / 29.530588861));
    const double error = errorSeconds(newMoonInstant(k), p);
    EXPECT_LT(std::abs(error), 60.0) << p.year << "-" << p.month << "-" << p.day;
    worst = std::max(worst, std::abs(error));
    sumSquares += error * error;
  }
  std::printf("new moons: worst %.0f s, rms %.0f s\n", worst,
              std::sqrt(sumSquares / std::size(instants)));
}

}  // namespace
}  // namespace roku
