/*
 * Converts reminder records into calendar data. noticeAlarmDays turns the notices of one note file
 * into day counts for its alarms, using daysAhead to read each kind's own format.
 * anniversaryEvents makes a separate recurring event for each anniversary, with its first date
 * from firstAnnounced and its rule from yearlyRule. Records that yield no count or no date are
 * left out.
 */
#include "app/ical/reminder_events.h"

#include <algorithm>

#include "app/ical/note_events.h"
#include "app/reminders/anniversary_text.h"
#include "base/text.h"

namespace app::ical {

namespace {

using reminders::NoteKind;

std::optional<int> daysAhead(NoteKind kind, const reminders::NoticeRecord& record) {
  switch (kind) {
    case NoteKind::Daily: {
      const auto when = base::parseCompact(record.when);
      const auto target = base::parseCompact(record.target);
      // A target on or before the notice day gives no alarm.
      if (!when || !target || *target <= *when) return std::nullopt;
      return base::daysBetween(*when, *target);
    }
    case NoteKind::Weekly: {
      if (record.when.size() != 1 || record.target.size() != 1) return std::nullopt;
      // Both fields are a single weekday digit. From 6 to 2 is -4, which wraps to 3 days; the same
      // weekday on both sides means a full week, 7.
      const int days = (record.target[0] - u'0') - (record.when[0] - u'0');
      if (days < -6 || days > 6) return std::nullopt;
      return days <= 0 ? days + 7 : days;
    }
    default:
      // The other kinds hold the count in the field itself: the tests get 7 from both "7" and
      // "7.5".
      return reminders::noticeDays(record.when);
  }
}

// The first day from `from` on (within eight years) on which the record is
// announced.
std::optional<base::Date> firstAnnounced(const reminders::AnniversaryRecord& record,
                                         const base::Date& from) {
  for (int i = 0; i <= 366 * 8; ++i) {
    const base::Date d = base::addDays(from, i);
    // Asks the announcement code itself, day by day, so the event starts on a day the reminder
    // really appears.
    if (!reminders::dueAnniversariesText({record}, d).empty()) return d;
  }
  return std::nullopt;
}

// Expects a record date that parses either as a weekday rule or as a date, because the date is
// dereferenced unchecked. For 29 February it counts from the year's end: day 59 of 365 and day 60
// of 366 both have 306 days after them.
std::string yearlyRule(const reminders::AnniversaryRecord& record) {
  const std::string yearly = "FREQ=YEARLY;BYMONTH=";
  if (const auto rule = reminders::parseWeekdayRule(record.date)) {
    return yearly + std::to_string(rule->month) + ";" +
           weekdayOfWeekRule(rule->weekday, rule->week);
  }
  const auto date = reminders::parseAnniversaryDate(record.date);
  const int month = base::monthOf(*date);
  const int day = base::dayOf(*date);
  // The 307th day from the year's end is 29 February in a leap year and 28
  // February in any other (BYSETPOS over 28,29 is read wrongly by some readers).
  if (month == 2 && day == 29) return "FREQ=YEARLY;BYYEARDAY=-307";
  return yearly + std::to_string(month) + ";BYMONTHDAY=" + std::to_string(day);
}

}  // namespace

std::vector<int> noticeAlarmDays(const reminders::NoticeTables& notices,
                                 const std::u16string& fileName) {
  std::vector<int> days;
  for (NoteKind kind : reminders::kNoteKinds) {
    for (const auto& record : notices.records(kind)) {
      if (record.noteFile != fileName) continue;
      const auto ahead = daysAhead(kind, record);
      // The linear search drops repeated counts while keeping the order in which they were found.
      if (ahead && std::find(days.begin(), days.end(), *ahead) == days.end()) {
        days.push_back(*ahead);
      }
    }
  }
  return days;
}

std::vector<CalendarEvent> anniversaryEvents(
    const std::vector<reminders::AnniversaryRecord>& records, const base::Date& from) {
  std::vector<CalendarEvent> events;
  for (const auto& record : records) {
    const auto first = firstAnnounced(record, from);
    if (!first) continue;
    std::u16string summary = record.name + record.honorific;
    // A record whose date is a weekday rule has no starting day to show, so this part is left out
    // when the date doesn't parse.
    if (const auto since = reminders::parseAnniversaryDate(record.date)) {
      summary += u"（" + base::yearMonthDayText(*since) + u"から）";
    }
    summary += record.comment;
    // The UID rests on name and date alone, so a changed comment or honorific still updates the
    // same event.
    events.push_back({u"birthday." + record.name + u"." + record.date + u"@dayleaf",
                      summary,
                      summary,
                      *first,
                      yearlyRule(record),
                      {}});
  }
  return events;
}

}  // namespace app::ical
