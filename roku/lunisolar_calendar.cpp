#include "roku/lunisolar_calendar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "roku/astro_time.h"
#include "roku/new_moon.h"
#include "roku/solar_longitude.h"

namespace roku {
namespace {

using std::chrono::sys_days;

constexpr double kWinterSolsticeDeg = 270.0;
constexpr double kDaysPerPrincipalTerm = 365.242189 / 12.0;

// About 21 December of `year`, as a JDE: a starting guess for the solstice.
double decemberSolsticeGuess(int year) {
  return julianDayOf(sys_days{std::chrono::year{year} / std::chrono::December / 21});
}

// The lunation whose new moon falls on or before the JST date `day`.
int lunationStartingOnOrBefore(sys_days day, double jdeNear) {
  int k = lunationNear(jdeNear);
  while (jstDateOf(newMoonInstant(k + 1)) <= day) ++k;
  while (jstDateOf(newMoonInstant(k)) > day) --k;
  return k;
}

}  // namespace

LunisolarCalendar::Year LunisolarCalendar::computeYear(int solsticeYear) {
  // The thirteen principal terms from this winter solstice to the next.
  std::array<sys_days, 13> termDays;
  double termJde = solarLongitudeInstant(kWinterSolsticeDeg, decemberSolsticeGuess(solsticeYear));
  for (size_t i = 0; i < termDays.size(); ++i) {
    if (i > 0) {
      const double longitudeDeg = std::fmod(kWinterSolsticeDeg + 30.0 * i, 360.0);
      termJde = solarLongitudeInstant(longitudeDeg, termJde + kDaysPerPrincipalTerm);
    }
    termDays[i] = jstDateOf(termJde);
  }

  const int firstK =
      lunationStartingOnOrBefore(termDays.front(), decemberSolsticeGuess(solsticeYear));
  const int lastK =
      lunationStartingOnOrBefore(termDays.back(), decemberSolsticeGuess(solsticeYear + 1));

  Year year;
  for (int k = firstK; k <= lastK; ++k)
    year.months.push_back({jstDateOf(newMoonInstant(k)), 0, false});

  // Twelve months between the two 11th months need no leap month; with
  // thirteen, the first month without a principal term is the leap month.
  const bool needsLeap = year.months.size() == 14;
  bool leapTaken = false;
  int number = 11;
  for (size_t i = 0; i < year.months.size(); ++i) {
    Month& month = year.months[i];
    if (i > 0) {
      const bool last = i + 1 == year.months.size();
      const sys_days end = last ? sys_days::max() : year.months[i + 1].start;
      const bool holdsTerm = std::any_of(termDays.begin(), termDays.end(),
                                         [&](sys_days d) { return d >= month.start && d < end; });
      if (needsLeap && !leapTaken && !holdsTerm && !last) {
        month.leap = leapTaken = true;
      } else {
        number = number % 12 + 1;
      }
    }
    month.number = number;
  }
  return year;
}

const LunisolarCalendar::Year& LunisolarCalendar::yearFrom(int solsticeYear) {
  auto found = years_.find(solsticeYear);
  if (found == years_.end()) found = years_.emplace(solsticeYear, computeYear(solsticeYear)).first;
  return found->second;
}

std::optional<OldDate> LunisolarCalendar::oldDateOf(std::chrono::year_month_day date) {
  if (!date.ok() || date.year() < kFirstYear || date.year() > kLastYear) return std::nullopt;
  const sys_days day{date};
  const int civilYear = static_cast<int>(date.year());

  // The old year that holds the date begins with the 11th month of this civil
  // year or, before that month, of the previous one.
  const Year* year = &yearFrom(civilYear);
  if (day < year->months.front().start) year = &yearFrom(civilYear - 1);

  const auto& months = year->months;
  const auto next = std::upper_bound(months.begin(), months.end(), day,
                                     [](sys_days d, const Month& m) { return d < m.start; });
  const Month& month = *(next - 1);
  return OldDate{month.number, static_cast<int>((day - month.start).count()) + 1, month.leap};
}

}  // namespace roku
