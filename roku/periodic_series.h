// One term of a periodic series A·cos(B + C·t) and the loop that sums them.
#pragma once

#include <cmath>
#include <span>

namespace roku {

struct CosineTerm {
  double amplitude;
  double phaseRad;
  double frequencyRadPerMillennium;
};

inline double sumOf(std::span<const CosineTerm> terms, double tau) {
  double sum = 0.0;
  for (const auto& t : terms)
    sum += t.amplitude * std::cos(t.phaseRad + t.frequencyRadPerMillennium * tau);
  return sum;
}

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadPerDeg = kPi / 180.0;
inline constexpr double kDegPerArcsec = 1.0 / 3600.0;

// Angle in [0, 360).
inline double normalizedDeg(double angleDeg) {
  const double a = std::fmod(angleDeg, 360.0);
  return a < 0.0 ? a + 360.0 : a;
}

}  // namespace roku
