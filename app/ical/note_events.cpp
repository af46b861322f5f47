/*
 * Derives calendar events from the names and texts of note files. noteEvents lists a folder, has
 * firstNoteOccurrence work out the kind and first date of each file, and passes both to noteRule
 * for the recurrence. Files that aren't notes, can't be read or hold no text are skipped without
 * an error.
 */
#include "app/ical/note_events.h"

#include <algorithm>

#include "app/ical/ical_rule.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical {

namespace {

std::string number(int n) {
  return std::to_string(n);
}

}  // namespace

std::string weekdayOfWeekRule(int weekday, int week) {
  // Week 2 covers days 8 to 14; week 5 starts at 29 and is cut off at 31.
  const int first = (week - 1) * 7 + 1;
  const int last = week == 5 ? 31 : first + 6;
  std::string days;
  for (int d = first; d <= last; ++d) days += (days.empty() ? "" : ",") + number(d);
  // A day must satisfy both parts. Seven consecutive days hold each weekday once, so weeks 1 to 4
  // give one date a month, while week 5 may give none.
  return "BYDAY=" + std::string(kWeekdayCodes[weekday - 1]) + ";BYMONTHDAY=" + days;
}

std::optional<NoteOccurrence> firstNoteOccurrence(std::u16string_view fileName,
                                                  const base::Date& from) {
  const auto date = core::nextDateOfNoteFile(fileName, from);
  if (!date) return std::nullopt;
  // The kind is the pane that shows this very file on that date.
  for (core::Pane kind : core::kPanes) {
    // Builds the name each pane would use on that date and needs an exact match, letter case
    // included.
    if (core::noteFileName(kind, *date) == fileName) return NoteOccurrence{kind, *date};
  }
  return std::nullopt;
}

// Reads only the parts of the date that the kind repeats on, so the date must be a real occurrence
// of the note.
std::string noteRule(core::Pane kind, const base::Date& date) {
  const int weekday = base::weekdayNumber(date);
  const int day = base::dayOf(date);
  switch (kind) {
    case core::Pane::Daily:
      return {};
    case core::Pane::Yearly:
      return "FREQ=YEARLY;BYMONTH=" + number(base::monthOf(date)) + ";BYMONTHDAY=" + number(day);
    case core::Pane::Monthly:
      return "FREQ=MONTHLY;BYMONTHDAY=" + number(day);
    case core::Pane::Weekly:
      return "FREQ=WEEKLY;BYDAY=" + std::string(kWeekdayCodes[weekday - 1]);
    case core::Pane::NthWeekday:
      return "FREQ=MONTHLY;" + weekdayOfWeekRule(weekday, base::weekOfMonth(day));
  }
  return {};
}

std::u16string noteUid(std::u16string_view holderName, std::u16string_view fileName) {
  return std::u16string(fileName) + u"." + std::u16string(holderName) + u"@dayleaf";
}

std::vector<CalendarEvent> noteEvents(const std::u16string& folder,
                                      const std::u16string& holderName, const base::Date& from,
                                      const AlarmsOfNote& alarmsOf) {
  auto names = base::listFileNames(folder, u".txt");
  // Sorting keeps the order of events independent of how the folder is listed.
  std::sort(names.begin(), names.end());
  std::vector<CalendarEvent> events;
  for (const auto& name : names) {
    const auto occurrence = firstNoteOccurrence(name, from);
    if (!occurrence) continue;
    // A dated file has just one day, which may already be past; the other kinds recur.
    if (occurrence->kind == core::Pane::Daily && occurrence->date < from) continue;
    const auto text = core::readNoteText(folder + name);
    if (!text) continue;
    const auto lines = base::splitLines(*text);
    const auto firstLine = std::find_if(lines.begin(), lines.end(),
                                        [](const auto& line) { return !base::trim(line).empty(); });
    if (firstLine == lines.end()) continue;
    // Only line ends at the close are cut; leading blank lines and indentation stay. The loop
    // stops at the latest at the non-blank line found above.
    std::u16string description(*text);
    while (base::endsWith(description, base::kCrLf)) description.resize(description.size() - 2);
    CalendarEvent event{noteUid(holderName, name),
                        base::trim(*firstLine),
                        description,
                        occurrence->date,
                        noteRule(occurrence->kind, occurrence->date),
                        {}};
    // The callback is optional, and calling an empty std::function would throw.
    if (alarmsOf) event.alarmDaysBefore = alarmsOf(name);
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace app::ical
