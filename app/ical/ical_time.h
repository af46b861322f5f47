// Dates and times of iCalendar values and the time zones a file defines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One STANDARD or DAYLIGHT part of a VTIMEZONE.
struct Observance {
  WallTime start;      // DTSTART, in the wall time before the change
  int offsetFrom = 0;  // minutes east of UTC
  int offsetTo = 0;
  // A yearly rule BYMONTH=m;BYDAY=nWD (n = -1 for the last one), if any.
  int ruleMonth = 0;
  int ruleNth = 0;
  int ruleWeekday = 0;  // 1 = Sunday
  std::optional<WallTime> until;
};

// The time zones of a file, by TZID.
class TimeZones {
 public:
  void add(const std::string& id, std::vector<Observance> observances);
  bool knows(const std::string& id) const { return zones_.contains(id); }
  // Minutes east of UTC of a wall time in the zone.
  int offsetAt(const std::string& id, const WallTime& wall) const;

 private:
  std::map<std::string, std::vector<Observance>> zones_;
};

}  // namespace app::ical
