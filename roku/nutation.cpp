// The terms of the IAU 1980 nutation series (as tabulated in Meeus,
// "Astronomical Algorithms", table 22.A) down to 0.0046"; the terms left out
// add up to less than 0.05", about a second of the Sun's motion.
#include "roku/nutation.h"

#include <cmath>

#include "roku/periodic_series.h"

namespace roku {
namespace {

struct NutationTerm {
  int d, m, mPrime, f, omega;   // multiples of the fundamental arguments
  double sine, sinePerCentury;  // coefficient of sin(argument), 0.0001"
};

constexpr NutationTerm kTerms[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
};

}  // namespace

double nutationInLongitudeArcsec(double jde) {
  const double t = (jde - 2451545.0) / 36525.0;  // Julian centuries from J2000
  const double t2 = t * t, t3 = t2 * t;
  // Mean elongation of the Moon, anomalies of Sun and Moon, Moon's argument of
  // latitude and the longitude of its ascending node, in degrees.
  const double d = 297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0;
  const double m = 357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0;
  const double mPrime = 134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0;
  const double f = 93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0;
  const double omega = 125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0;

  double sum = 0.0;
  for (const auto& term : kTerms) {
    const double argDeg =
        term.d * d + term.m * m + term.mPrime * mPrime + term.f * f + term.omega * omega;
    sum += (term.sine + term.sinePerCentury * t) * std::sin(argDeg * kRadPerDeg);
  }
  return sum * 0.0001;
}

}  // namespace roku
