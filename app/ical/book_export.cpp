/*
 * Writes one iCalendar file per holder, gathering the events of the holder's notes and turning
 * them into the text of the file. Index 0 is the default holder throughout: it alone gets the
 * alarms, the anniversaries and the unchanged path. The files go out in table order, and the first
 * failure ends the run.
 */
#include "app/ical/book_export.h"

#include "app/ical/ical_writer.h"
#include "app/ical/note_events.h"
#include "app/ical/reminder_events.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical {

std::u16string holderCalendarPath(const std::u16string& path, const core::HolderTable& holders,
                                  size_t index) {
  if (index == 0) return path;
  std::u16string stem = path;
  // The ending is found in any letter case and written again in lower case: "Book.ICS" gives
  // "Book_仕事.ics". A path without it only gains the addition.
  if (base::endsWith(base::asciiLower(stem), u".ics")) stem.resize(stem.size() - 4);
  return stem + u"_" + holders[index].name + u".ics";
}

ExportResult exportBook(const core::HolderTable& holders, const reminders::NoticeTables& notices,
                        const std::vector<reminders::AnniversaryRecord>& anniversaries,
                        const base::Date& from, std::string_view stamp,
                        const std::u16string& path) {
  ExportResult result;
  for (size_t index = 0; index < holders.size(); ++index) {
    const bool defaultHolder = index == 0;
    AlarmsOfNote alarms;
    if (defaultHolder) {
      alarms = [&](const std::u16string& fileName) { return noticeAlarmDays(notices, fileName); };
    }
    auto events = noteEvents(holders[index].folder, holders[index].name, from, alarms);
    if (defaultHolder) {
      auto yearly = anniversaryEvents(anniversaries, from);
      events.insert(events.end(), yearly.begin(), yearly.end());
    }
    const std::u16string name = defaultHolder ? u"予定表" : holders[index].name;
    const std::u16string file = holderCalendarPath(path, holders, index);
    if (!base::replaceFile(file, calendarFileText(name, events, stamp))) {
      result.failedPath = file;
      // The files written before this one stay on disk and are listed in result.written.
      return result;
    }
    result.written.push_back(file);
  }
  return result;
}

std::string utcStamp(std::chrono::sys_seconds moment) {
  // Rounding down rather than towards zero keeps the time of day between 00:00:00 and 23:59:59 for
  // moments before 1970 too.
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::hh_mm_ss time(moment - day);
  auto two = [](long n) { return base::toUtf8(base::toText(n, 2)); };
  return base::toUtf8(base::formatCompact(base::Date(day))) + "T" + two(time.hours().count()) +
         two(time.minutes().count()) + two(time.seconds().count()) + "Z";
}

}  // namespace app::ical
