// True new moon after Meeus, "Astronomical Algorithms" (2nd ed.), chapter 49:
// the mean phase, the periodic terms in the anomalies of Sun and Moon and the
// Moon's argument of latitude, and the fourteen planetary corrections. Against
// the ELP-2000/82 lunar theory its error is a few seconds on average and under
// about 20 s at worst over the 20th and 21st centuries.
#include "roku/new_moon.h"

#include <cmath>

#include "roku/periodic_series.h"

namespace roku {
namespace {

constexpr double kMeanNewMoonJ2000 = 2451550.09766;
constexpr double kSynodicMonthDays = 29.530588861;

double sinDeg(double angleDeg) {
  return std::sin(angleDeg * kRadPerDeg);
}

// Planetary arguments A1 ... A14: base and rate per lunation, in degrees,
// and the amplitude in days.
struct PlanetaryTerm {
  double baseDeg, perLunationDeg, amplitudeDays;
};

constexpr PlanetaryTerm kPlanetary[] = {
    {299.77, 0.107408, 0.000325},  // A1 also has −0.009173 T², added below
    {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164}, {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062}, {207.14, 2.453732, 0.000060},
    {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},  {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037}, {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
};

}  // namespace

double newMoonInstant(int lunation) {
  const double k = lunation;
  const double t = k / 1236.85;  // Julian centuries from J2000
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;

  const double meanJde = kMeanNewMoonJ2000 + kSynodicMonthDays * k + 0.00015437 * t2 -
                         0.000000150 * t3 + 0.00000000073 * t4;
  const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;  // eccentricity of the Earth's orbit
  const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
  const double mp =
      201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
  const double f =
      160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
  const double omega = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

  const double periodic =
      -0.40720 * sinDeg(mp) + 0.17241 * e * sinDeg(m) + 0.01608 * sinDeg(2 * mp) +
      0.01039 * sinDeg(2 * f) + 0.00739 * e * sinDeg(mp - m) - 0.00514 * e * sinDeg(mp + m) +
      0.00208 * e * e * sinDeg(2 * m) - 0.00111 * sinDeg(mp - 2 * f) -
      0.00057 * sinDeg(mp + 2 * f) + 0.00056 * e * sinDeg(2 * mp + m) - 0.00042 * sinDeg(3 * mp) +
      0.00042 * e * sinDeg(m + 2 * f) + 0.00038 * e * sinDeg(m - 2 * f) -
      0.00024 * e * sinDeg(2 * mp - m) - 0.00017 * sinDeg(omega) - 0.00007 * sinDeg(mp + 2 * m) +
      0.00004 * sinDeg(2 * mp - 2 * f) + 0.00004 * sinDeg(3 * m) +
      0.00003 * sinDeg(mp + m - 2 * f) + 0.00003 * sinDeg(2 * mp + 2 * f) -
      0.00003 * sinDeg(mp + m + 2 * f) + 0.00003 * sinDeg(mp - m + 2 * f) -
      0.00002 * sinDeg(mp - m - 2 * f) - 0.00002 * sinDeg(3 * mp + m) + 0.00002 * sinDeg(4 * mp);

  double planetary = 0.0;
  for (const auto& term : kPlanetary) {
    double argDeg = term.baseDeg + term.perLunationDeg * k;
    if (&term == &kPlanetary[0]) argDeg -= 0.009173 * t2;
    planetary += term.amplitudeDays * sinDeg(argDeg);
  }
  return meanJde + periodic + planetary;
}

int lunationNear(double jde) {
  return static_cast<int>(std::floor((jde - kMeanNewMoonJ2000) / kSynodicMonthDays));
}

}  // namespace roku
