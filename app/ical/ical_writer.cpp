/*
 * Turns calendar events into the text of an iCalendar file. calendarFileText writes the calendar's
 * header, hands each event to writeEvent in the order given, and closes the calendar. Everything
 * is appended to one string, and nothing is written to disk here.
 */
#include "app/ical/ical_writer.h"

#include "app/ical/ical_text.h"
#include "base/text.h"

namespace app::ical {

namespace {

std::string dateValue(const base::Date& d) {
  return base::toUtf8(base::formatCompact(d));
}

std::string textLine(std::string_view name, std::u16string_view text) {
  // Escaping comes before folding, because the added backslashes count toward the line length.
  return foldedLine(std::string(name) + ":" + escapeText(base::toUtf8(text)));
}

void writeEvent(std::string& out, const CalendarEvent& event, std::string_view stamp) {
  out += "BEGIN:VEVENT\r\n";
  out += textLine("UID", event.uid);
  out += foldedLine("DTSTAMP:" + std::string(stamp));
  out += foldedLine("DTSTART;VALUE=DATE:" + dateValue(event.start));
  // DTEND is exclusive, so a one-day event ends on the following day.
  out += foldedLine("DTEND;VALUE=DATE:" + dateValue(base::addDays(event.start, 1)));
  // The rule isn't escaped: its semicolons and commas are syntax.
  if (!event.rule.empty()) out += foldedLine("RRULE:" + event.rule);
  out += textLine("SUMMARY", event.summary);
  out += textLine("DESCRIPTION", event.description);
  out += "TRANSP:TRANSPARENT\r\n";
  for (int days : event.alarmDaysBefore) {
    out += "BEGIN:VALARM\r\n";
    out += "ACTION:DISPLAY\r\n";
    // The trigger counts back from the event's start: 3 gives -P3D.
    out += foldedLine("TRIGGER:-P" + std::to_string(days) + "D");
    out += textLine("DESCRIPTION", event.summary);
    out += "END:VALARM\r\n";
  }
  out += "END:VEVENT\r\n";
}

}  // namespace

std::string calendarFileText(std::u16string_view name, const std::vector<CalendarEvent>& events,
                             std::string_view stamp) {
  std::string out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  out += foldedLine("PRODID:" + std::string(kProductId));
  out += "CALSCALE:GREGORIAN\r\n";
  out += textLine("X-WR-CALNAME", name);
  for (const auto& event : events) writeEvent(out, event, stamp);
  out += "END:VCALENDAR\r\n";
  return out;
}

}  // namespace app::ical
