// An all-day event as the export writes it: one note, one anniversary.
#pragma once

#include <string>
#include <vector>

#include "base/dates.h"

namespace app::ical {

struct CalendarEvent {
  std::u16string uid;
  std::u16string summary;
  std::u16string description;
  base::Date start;
  // An RRULE value ("FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=31"); empty for a
  // single day.
  std::string rule;
  // Reminders, in whole days before each occurrence.
  std::vector<int> alarmDaysBefore;
};

}  // namespace app::ical
