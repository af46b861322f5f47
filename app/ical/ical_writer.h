// Writes a calendar of all-day events as an iCalendar file: UTF-8, CR LF,
// lines folded at 75 octets, TEXT values escaped.
#pragma once

#include <string>
#include <vector>

#include "app/ical/calendar_event.h"

namespace app::ical {

inline constexpr std::string_view kProductId = "-//dayleaf//dayleaf//JA";

// `name` becomes X-WR-CALNAME; `stamp` is DTSTAMP in UTC ("20240507T093000Z").
std::string calendarFileText(std::u16string_view name, const std::vector<CalendarEvent>& events,
                             std::string_view stamp);

}  // namespace app::ical
