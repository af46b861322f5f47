// The time scale and the apparent places of the sun and the moon, each a
// truncated trigonometric series with fixed coefficients. Angles are degrees.
//
// Time: the day number K counts days from 2000 January 1.5 (terrestrial time)
// to 0 h Japan Standard Time of a date; a time of day is a fraction of a day
// added to K. The time argument T of the series is in Julian years.
#pragma once

namespace koyomi {

inline constexpr double kYearsPerDay = 0.0027378507871321013;  // 1 / 365.25

// T for a day number and a fraction of that day (0.5 = noon JST).
inline double timeArgument(double dayNumber, double dayFraction) {
  return (dayNumber + dayFraction) * kYearsPerDay;
}

// Brings an angle above 360 into 0 ... 360 and a negative one into 0 ... 360;
// 0 ... 360 itself stays as it is (so exactly 360 stays 360).
double normalizeAngle(double degrees);

// Day number K of 0 h JST of a Gregorian date, with the difference between
// terrestrial and universal time (64 s in 2000, 0.64 s more each year).
double dayNumberOf(int year, int month, int day);

struct SunPlace {
  double longitudeDeg;  // apparent ecliptic longitude; may lie a little outside 0 ... 360
  double distanceTerm;  // q, the natural logarithm of the distance
  double distanceAu;    // r = e^q
};
SunPlace sunPosition(double t);

struct MoonPlace {
  double longitudeDeg;  // apparent ecliptic longitude; may lie a little outside 0 ... 360
  double latitudeDeg;
  double parallaxDeg;  // horizontal parallax
};
MoonPlace moonPosition(double t);

}  // namespace koyomi
