/*
 * Collects the texts for one date from three sources: the roku library for the six-day name and
 * old date, calculations for the years, seasonal days and cycles, and the koyomi library for moon
 * and sun. The koyomi part depends on order, because setset gives the library the place and date
 * that the later calls answer for.
 */
#include "app/lore/lore_fields.h"

#include "app/lore/lore_text.h"
#include "app/lore/sexagenary.h"
#include "base/text.h"

namespace app::lore {
namespace {

constexpr int kMoonAgeHour = 12;
enum MoonEvent { kMoonrise = 1, kMoonset = 2 };
enum SunEvent { kSunrise = 1, kSunset = 2, kDawn = 4, kDusk = 5 };

}  // namespace

LoreFields loreFieldsFor(const base::Date& date, const Region* region, LoreLibraries& libraries) {
  const int year = base::yearOf(date);
  const int month = base::monthOf(date);
  const int day = base::dayOf(date);
  LoreFields f;

  // Without a result both fields keep their initial empty text, and the rest is still filled in.
  if (const auto result = libraries.roku.getroku(date)) {
    SixDayReading reading = readSixDayResult(*result);
    f.sixDayName = std::move(reading.sixDayName);
    f.oldDate = std::move(reading.oldDate);
  }
  f.imperialYear = imperialYearText(year);
  f.eraYear = eraYearText(date);
  f.seasonalDays = seasonalDaysText(year, month);

  // The three names come as one text separated by commas, in the order year, month, day; at()
  // would throw if one were absent.
  const std::vector<std::u16string> cycles = base::split(
      sexagenaryNames(base::toText(year), base::toText(month), base::toText(day)), u',');
  f.yearCycle = cycles.at(0);
  f.monthCycle = cycles.at(1);
  f.dayCycle = cycles.at(2);

  // The moon age does not depend on the place, so it is shown even without
  // a region.
  const Region nowhere;
  const Region& place = region != nullptr ? *region : nowhere;
  Koyomi1Binding& koyomi = libraries.koyomi;
  // Only the success of setset matters here; its returned value is not used.
  const bool set =
      koyomi.setset(place.latitude, place.longitude, place.height, year, month, day).has_value();
  if (set) f.moonAge = moonAgeText(koyomi.geturei(kMoonAgeHour).value_or(-1));
  const bool timed = set && region != nullptr;
  // With no region, or after a failed setset, the library is not asked, and -1 makes
  // packedTimeText give "--:--".
  auto moonTime = [&](int event) {
    return packedTimeText(timed ? koyomi.moon(event).value_or(-1) : -1);
  };
  auto sunTime = [&](int event) {
    return packedTimeText(timed ? koyomi.sun(event).value_or(-1) : -1);
  };
  f.moonrise = moonTime(kMoonrise);
  f.moonset = moonTime(kMoonset);
  f.sunrise = sunTime(kSunrise);
  f.sunset = sunTime(kSunset);
  f.dawn = sunTime(kDawn);
  f.dusk = sunTime(kDusk);
  return f;
}

}  // namespace app::lore
