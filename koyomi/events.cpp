#include "koyomi/events.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "koyomi/degrees.h"
#include "koyomi/positions.h"

namespace koyomi {

namespace {

// A step that settles only on a tenth pass counts as a failure, so nine
// passes decide every iteration.
constexpr int kMaxPasses = 9;

constexpr double kDaysPerDegreeOfElongation = 0.08202907110279883;       // 1 / 12.1908
constexpr double kDaysPerDegreeOfMoonHourAngle = 0.0028752156411730877;  // 1 / 347.8
constexpr double kSunHourAngleDegPerDay = 360.0;
constexpr double kRefractionDeg = 0.5855555;         // at the horizon
constexpr double kTwilightDepressionDeg = 7.361111;  // of the sun at dawn and dusk
constexpr double kSunParallaxAuDeg = 0.00244282;     // divided by the distance in AU
constexpr double kSunSemiDiameterAuDeg = 0.2669944;  // divided by the distance in AU

double obliquityDeg(double t) {
  return 23.439291 - 0.000130042 * t;
}

// Local sidereal angle at a fraction of the day.
double siderealAngleDeg(double t, double dayFraction, double longitudeDeg) {
  return normalizeAngle(325.4606 + 360.007700536 * t + 0.00000003879 * (t * t) +
                        360.0 * dayFraction + longitudeDeg);
}

double dipDeg(double heightM) {
  return 0.0353333 * std::sqrt(heightM);
}

// The hour angle at which a body of this declination stands at the altitude;
// nothing when it never reaches that altitude on this day.
std::optional<double> eventHourAngleDeg(double altitudeDeg, double declinationDeg,
                                        double latitudeDeg) {
  const double cosine = (sinDeg(altitudeDeg) - sinDeg(latitudeDeg) * sinDeg(declinationDeg)) /
                        (cosDeg(declinationDeg) * cosDeg(latitudeDeg));
  if (!(cosine >= -1.0 && cosine <= 1.0)) return std::nullopt;
  return acosDeg(cosine);
}

// Brings an hour angle into -90 ... 90 by steps of 180.
double foldTransitHourAngle(double hourAngleDeg) {
  while (hourAngleDeg < 0.0) hourAngleDeg += 180.0;
  while (hourAngleDeg > 0.0) hourAngleDeg -= 180.0;
  if (hourAngleDeg < -90.0) hourAngleDeg += 180.0;
  return hourAngleDeg;
}

// Azimuth from north through east. The sun's rise and set put the event's
// hour angle in the numerator and the current one in the denominator; the
// moon's use the current one in both.
double azimuthDeg(double declinationDeg, double numeratorHourAngleDeg, double hourAngleDeg,
                  double latitudeDeg) {
  const double denominator = sinDeg(declinationDeg) * cosDeg(latitudeDeg) -
                             cosDeg(declinationDeg) * sinDeg(latitudeDeg) * cosDeg(hourAngleDeg);
  double azimuth = atanDeg(-cosDeg(declinationDeg) * sinDeg(numeratorHourAngleDeg) / denominator);
  if (denominator < 0.0) azimuth += 180.0;
  if (azimuth < 0.0) azimuth += 360.0;
  return azimuth;
}

// Altitude at the transit plus a refraction term. The term is scaled by the
// radian factor once more, which makes it tiny; kept so that the transit
// altitudes stay those the libraries have always given.
double transitAltitudeDeg(double declinationDeg, double hourAngleDeg, double latitudeDeg) {
  const double sine = sinDeg(declinationDeg) * sinDeg(latitudeDeg) +
                      cosDeg(declinationDeg) * cosDeg(latitudeDeg) * cosDeg(hourAngleDeg);
  const double h = asinDeg(std::clamp(sine, -1.0, 1.0));  // rounding may pass 1 at the zenith
  return h + 0.0167 / tanDeg(h + 8.6 / (h + 4.4)) * kRadiansPerDegree;
}

// What one pass of an iteration found at the current fraction of the day.
struct Pass {
  bool reached = false;  // false: the body does not reach the event altitude
  double stepDays = 0.0;
  double value = 0.0;
};

// The fixed-point iteration every event uses: starting at `startHour`, each
// pass moves the fraction of the day by the step of the pass before. A step
// within the tolerance settles the event at the fraction it was computed for.
template <typename Evaluate>
Event settle(double startHour, double toleranceDays, Evaluate evaluate) {
  double dayFraction = startHour / 24.0;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const Pass result = evaluate(dayFraction);
    if (!result.reached) return {};
    if (std::abs(result.stepDays) <= toleranceDays) return {24.0 * dayFraction, result.value};
    dayFraction += result.stepDays;
  }
  return {};
}

// One pass of the sun's iteration at a fraction of the day.
Pass sunPass(const Observer& observer, double dayNumber, SunEventKind kind, double dayFraction) {
  const double t = timeArgument(dayNumber, dayFraction);
  const SunPlace sun = sunPosition(t);
  const double longitude = normalizeAngle(sun.longitudeDeg);
  const double obliquity = obliquityDeg(t);
  double rightAscension = atanDeg(cosDeg(obliquity) * tanDeg(longitude));
  if (longitude > 180.0) {
    if (rightAscension < 0.0) rightAscension += 360.0;
    if (rightAscension < 180.0) rightAscension += 180.0;
  }
  if (rightAscension < 0.0) rightAscension += 180.0;
  const double declination = asinDeg(sinDeg(obliquity) * sinDeg(longitude));
  const double latitude = observer.latitudeDeg;
  double hourAngle = siderealAngleDeg(t, dayFraction, observer.longitudeDeg) - rightAscension;

  if (kind == SunEventKind::kTransit) {
    hourAngle = foldTransitHourAngle(hourAngle);
    return {true, -hourAngle / kSunHourAngleDegPerDay,
            transitAltitudeDeg(declination, hourAngle, latitude)};
  }
  const double parallax = kSunParallaxAuDeg / sun.distanceAu;
  const double dip = dipDeg(observer.heightM);
  const bool twilight = kind == SunEventKind::kDawn || kind == SunEventKind::kDusk;
  const double altitude =
      twilight ? parallax - dip - kTwilightDepressionDeg
               : parallax - kSunSemiDiameterAuDeg / sun.distanceAu - dip - kRefractionDeg;
  const std::optional<double> eventHourAngle = eventHourAngleDeg(altitude, declination, latitude);
  if (!eventHourAngle) return {};
  // Steps of 180, not 360: the iteration settles by the altitude anyway.
  const bool morning = kind == SunEventKind::kSunrise || kind == SunEventKind::kDawn;
  const double target = morning ? -*eventHourAngle : *eventHourAngle;
  if (morning) {
    while (hourAngle > 0.0) hourAngle -= 180.0;
  } else {
    while (hourAngle < 0.0) hourAngle += 180.0;
  }
  return {true, (target - hourAngle) / kSunHourAngleDegPerDay,
          azimuthDeg(declination, target, hourAngle, latitude)};
}

// One pass of the moon's iteration at a fraction of the day.
Pass moonPass(const Observer& observer, double dayNumber, MoonEventKind kind, double dayFraction) {
  const double t = timeArgument(dayNumber, dayFraction);
  const MoonPlace moon = moonPosition(t);
  const double lambda = normalizeAngle(moon.longitudeDeg);
  const double beta = moon.latitudeDeg;
  const double obliquity = obliquityDeg(t);
  const double x = cosDeg(beta) * cosDeg(lambda);
  const double y =
      cosDeg(obliquity) * cosDeg(beta) * sinDeg(lambda) - sinDeg(obliquity) * sinDeg(beta);
  const double z =
      cosDeg(obliquity) * sinDeg(beta) + sinDeg(obliquity) * cosDeg(beta) * sinDeg(lambda);
  double rightAscension = atanDeg(y / x);
  if (x < 0.0) rightAscension += 180.0;
  const double declination = atanDeg(z / std::sqrt(x * x + y * y));
  const double latitude = observer.latitudeDeg;
  double hourAngle = siderealAngleDeg(t, dayFraction, observer.longitudeDeg) - rightAscension;

  double stepDeg = 0.0;
  double value = 0.0;
  if (kind == MoonEventKind::kTransit) {
    hourAngle = foldTransitHourAngle(hourAngle);
    stepDeg = -hourAngle;
    value = transitAltitudeDeg(declination, hourAngle, latitude);
  } else {
    const double altitude = moon.parallaxDeg - kRefractionDeg - dipDeg(observer.heightM);
    const std::optional<double> eventHourAngle = eventHourAngleDeg(altitude, declination, latitude);
    if (!eventHourAngle) return {};
    stepDeg = (kind == MoonEventKind::kMoonrise ? -*eventHourAngle : *eventHourAngle) - hourAngle;
    while (stepDeg > 180.0) stepDeg -= 360.0;
    while (stepDeg < -180.0) stepDeg += 360.0;
    value = azimuthDeg(declination, hourAngle, hourAngle, latitude);
  }
  const double stepDays = stepDeg * kDaysPerDegreeOfMoonHourAngle;
  return {true, stepDays - std::trunc(stepDays), value};
}

}  // namespace

double moonAge(double dayNumber, int hour) {
  // Walks back from the hour to the last new moon; the age is the sum of the
  // steps.
  double dayFraction = hour / 24.0;
  double ageDays = 0.0;
  for (int pass = 1; pass <= kMaxPasses; ++pass) {
    const double t = timeArgument(dayNumber, dayFraction);
    double elongation =
        normalizeAngle(moonPosition(t).longitudeDeg) - normalizeAngle(sunPosition(t).longitudeDeg);
    if (pass == 1 && elongation < 0.0) elongation += 360.0;
    if (elongation < -180.0) elongation += 360.0;
    // Later passes only refine the new moon already found: an elongation just
    // short of a full turn means it lies a little ahead, not a month back.
    if (pass > 1 && elongation > 180.0) elongation -= 360.0;
    const double stepDays = elongation * kDaysPerDegreeOfElongation;
    ageDays += stepDays;
    if (std::abs(stepDays) <= 0.001) return std::floor(10.0 * ageDays + 0.5) / 10.0;
    dayFraction -= stepDays;
  }
  return kMoonAgeNotFound;
}

Event sunEvent(const Observer& observer, double dayNumber, SunEventKind kind) {
  static constexpr double kStartHours[] = {4.0, 19.5, 12.0, 3.5, 21.0};
  const double toleranceDays = kind == SunEventKind::kTransit ? 0.000001 : 0.001;
  return settle(kStartHours[static_cast<int>(kind) - 1], toleranceDays, [&](double dayFraction) {
    return sunPass(observer, dayNumber, kind, dayFraction);
  });
}

Event moonEvent(const Observer& observer, double dayNumber, MoonEventKind kind, double startHour) {
  return settle(startHour, 0.000001, [&](double dayFraction) {
    return moonPass(observer, dayNumber, kind, dayFraction);
  });
}

}  // namespace koyomi
