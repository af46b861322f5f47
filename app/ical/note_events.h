// The notes of a holder as calendar events: each note file becomes one
// all-day event on the dates the main window shows it.
//   20010731.txt  a single day
//   0731.txt      FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=31 (0229: leap years only)
//   31.txt        FREQ=MONTHLY;BYMONTHDAY=31 (months without a 31st skip it)
//   Tuesday.txt   FREQ=WEEKLY;BYDAY=TU
//   k2 3.txt      FREQ=MONTHLY;BYDAY=TU;BYMONTHDAY=8,9,10,11,12,13,14
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/note_files.h"
#include "app/ical/calendar_event.h"

namespace app::ical {

// The kind of a note file and its first date from `from` on; nothing for a
// file that is not a note.
struct NoteOccurrence {
  core::Pane kind;
  base::Date date;
};
std::optional<NoteOccurrence> firstNoteOccurrence(std::u16string_view fileName,
                                                  const base::Date& from);

// The recurrence rule of a note of `kind` that falls on `date`; empty for a
// daily note.
std::string noteRule(core::Pane kind, const base::Date& date);

// "BYDAY=TU;BYMONTHDAY=8,9,10,11,12,13,14": weekday 1-7 (1 = Sunday) within
// week 1-5 of the month (the fifth week is days 29-31).
std::string weekdayOfWeekRule(int weekday, int week);

// Days before each occurrence at which a note file is to be brought up.
using AlarmsOfNote = std::function<std::vector<int>(const std::u16string& fileName)>;

// The events of the notes in `folder` (with its trailing separator) that
// fall on `from` or later, in file-name order. SUMMARY is a note's first
// non-empty line, DESCRIPTION its whole text; notes with no text are left
// out. The UID follows from the holder's and the file's names, so a second
// export gives the same ones.
std::vector<CalendarEvent> noteEvents(const std::u16string& folder,
                                      const std::u16string& holderName, const base::Date& from,
                                      const AlarmsOfNote& alarmsOf = {});

// The UID of a note file of a holder.
std::u16string noteUid(std::u16string_view holderName, std::u16string_view fileName);

}  // namespace app::ical
