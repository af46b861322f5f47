// Trigonometry in degrees. Every conversion goes through the same two
// factors, so a result does not depend on which helper computed it.
#pragma once

#include <cmath>

namespace koyomi {

inline constexpr double kRadiansPerDegree = 0.017453292519943295;
inline constexpr double kDegreesPerRadian = 57.29577951308232;

inline double sinDeg(double degrees) {
  return std::sin(degrees * kRadiansPerDegree);
}
inline double cosDeg(double degrees) {
  return std::cos(degrees * kRadiansPerDegree);
}
inline double tanDeg(double degrees) {
  return std::tan(degrees * kRadiansPerDegree);
}
inline double asinDeg(double x) {
  return std::asin(x) * kDegreesPerRadian;
}
inline double acosDeg(double x) {
  return std::acos(x) * kDegreesPerRadian;
}
inline double atanDeg(double x) {
  return std::atan(x) * kDegreesPerRadian;
}

}  // namespace koyomi
