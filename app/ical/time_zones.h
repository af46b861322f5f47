// The time zones an iCalendar file defines (VTIMEZONE), by TZID.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ical/ical_rule.h"

namespace app::ical {

// One STANDARD or DAYLIGHT part of a VTIMEZONE.
struct Observance {
  WallTime start;      // DTSTART, in the wall time before the change
  int offsetFrom = 0;  // minutes east of UTC
  int offsetTo = 0;
  std::optional<RecurrenceRule> rule;  // the yearly changes, if any
};

class TimeZones {
 public:
  void add(const std::string& id, std::vector<Observance> observances);
  bool knows(const std::string& id) const { return zones_.contains(id); }
  // Minutes east of UTC of a wall time in the zone.
  int offsetAt(const std::string& id, const WallTime& wall) const;

 private:
  // The onsets of an observance within a year, worked out once.
  const std::vector<WallTime>& onsetsIn(const Observance& o, int year) const;
  std::optional<WallTime> lastOnset(const Observance& o, const WallTime& wall) const;

  std::map<std::string, std::vector<Observance>> zones_;
  mutable std::map<std::pair<const Observance*, int>, std::vector<WallTime>> onsets_;
};

}  // namespace app::ical
