// The moon age, and the rise, set and transit of the sun and the moon for a
// place and a day, each found by a short fixed-point iteration on the series.
//
// Times are hours after 0 h JST of the day; an iteration may settle on an
// event of the day before or after, so a time can be negative or 24 and above.
// Azimuths run from north through east (0 ... 360); for a transit the value
// is the altitude in degrees instead.
#pragma once

namespace koyomi {

struct Observer {
  double latitudeDeg = 0.0;   // north
  double longitudeDeg = 0.0;  // east
  double heightM = 0.0;
};

// An event that was not found is {0, 0}.
struct Event {
  double time = 0.0;   // hours
  double value = 0.0;  // azimuth, or altitude for a transit (degrees)
};

enum class SunEventKind { kSunrise = 1, kSunset = 2, kTransit = 3, kDawn = 4, kDusk = 5 };
enum class MoonEventKind { kMoonrise = 1, kMoonset = 2, kTransit = 3 };

// The moon age in days at an hour of the day of day number K, rounded to a
// tenth; kMoonAgeNotFound when the walk back to the new moon does not settle.
inline constexpr double kMoonAgeNotFound = 99.0;
double moonAge(double dayNumber, int hour);

// Rise and set are for the upper limb with refraction; dawn and dusk for the
// sun 7.36 degrees below the horizon. An event whose altitude the sun does not
// reach that day is not found.
Event sunEvent(const Observer& observer, double dayNumber, SunEventKind kind);

// Rise and set are for the moon's centre, with refraction and parallax. The
// iteration starts at `startHour` and settles on the nearest event.
Event moonEvent(const Observer& observer, double dayNumber, MoonEventKind kind, double startHour);

}  // namespace koyomi
