// Reads the events of an iCalendar file (from a phone or another calendar:
// any PRODID) and gives each occurrence as the local date and times it
// falls on.
//
// Read: VEVENT (UID, SUMMARY, LOCATION, DESCRIPTION, DTSTART, DTEND,
// DURATION, RRULE, EXDATE, RECURRENCE-ID, STATUS:CANCELLED) and VTIMEZONE
// (STANDARD and DAYLIGHT with TZOFFSETFROM, TZOFFSETTO, DTSTART and RRULE). Lines are unfolded and TEXT escapes undone; a TZID time and a UTC
// time become the local time; a DATE value is an all-day event.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ical/ical_time.h"

namespace app::ical {

struct Occurrence {
  std::u16string uid;
  base::Date date;  // the local date it falls on
  bool allDay = false;
  int startMinute = 0;  // local, for a timed event
  int endMinute = 0;    // local; on a later day when the event runs past midnight
  std::u16string summary;
  std::u16string location;
  std::u16string description;
};

struct ReadResult {
  std::vector<Occurrence> occurrences;  // by date, then in file order
  size_t events = 0;                    // VEVENTs read
  // A file that cannot be read: the number of the line at fault (from 1)
  // and what is wrong there.
  size_t errorLine = 0;
  std::u16string error;
};

// The occurrences of every event on `first` ... `last` (local dates).
// `localOffsetMinutes`: this computer's offset from UTC (east positive).
ReadResult readCalendar(std::string_view bytes, const base::Date& first, const base::Date& last,
                        int localOffsetMinutes);

}  // namespace app::ical
