// The whole schedule book to iCalendar: one file per holder.
#pragma once

#include <string>
#include <vector>

#include "app/core/holder_table.h"
#include "app/reminders/anniversary_record.h"
#include "app/reminders/notice_tables.h"

namespace app::ical {

// The file of the holder at `index`: `path` itself for the default holder,
// else the path with "_" and the holder's name before ".ics"
// ("C:\\予定.ics" -> "C:\\予定_仕事.ics").
std::u16string holderCalendarPath(const std::u16string& path, const core::HolderTable& holders,
                                  size_t index);

struct ExportResult {
  std::vector<std::u16string> written;
  std::u16string failedPath;  // a file that could not be written; the export stopped there
};

// Writes every holder's notes from `from` on; the default holder's calendar
// ("予定表") also carries the notices as alarms and the anniversaries.
// `stamp` is the DTSTAMP (UTC, "20240507T093000Z").
ExportResult exportBook(const core::HolderTable& holders, const reminders::NoticeTables& notices,
                        const std::vector<reminders::AnniversaryRecord>& anniversaries,
                        const base::Date& from, std::string_view stamp, const std::u16string& path);

// "20240507T093000Z" for a moment.
std::string utcStamp(std::chrono::sys_seconds moment);

}  // namespace app::ical
