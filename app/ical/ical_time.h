// Dates and times of iCalendar values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace app::ical {

// A wall-clock moment to the minute.
struct WallTime {
  base::Date date;
  int minute = 0;  // of the day, 0-1439
  auto operator<=>(const WallTime&) const = default;
};
WallTime addMinutes(const WallTime& t, long long minutes);
long long minutesBetween(const WallTime& from, const WallTime& to);  // to - from

// A DATE or DATE-TIME value: "20240507", "20240507T090000",
// "20240507T090000Z". Years 1000-9999.
struct IcalTime {
  WallTime wall;
  bool dateOnly = false;
  bool utc = false;
};
std::optional<IcalTime> parseIcalTime(std::string_view value);

// A DURATION: "PT1H30M", "P1D", "-P1W", in minutes; seconds are dropped.
std::optional<long long> parseDuration(std::string_view value);

}  // namespace app::ical
