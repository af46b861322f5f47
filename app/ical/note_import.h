// Events read from an iCalendar file added to the daily notes of their
// dates. Nothing is overwritten: lines are appended to a note, and an event
// already taken into a date (by its UID, remembered in icsuid.dat beside the
// notes) is not added again.
//   09:00–10:30 歯医者        a timed event, then its location and
//   駅前クリニック             description, one line each
//   終日 誕生日               an all-day event
#pragma once

#include <string>
#include <vector>

#include "app/ical/ical_reader.h"

namespace app::ical {

inline constexpr std::u16string_view kImportedEventsFile = u"icsuid.dat";

// The lines of one occurrence, each followed by CR LF.
std::u16string occurrenceLines(const Occurrence& occurrence);

struct NoteAddition {
  std::u16string fileName;  // "20240507.txt"
  std::u16string lines;
  std::vector<std::u16string> keys;  // "yyyymmdd UID" of each event added
};

struct ImportPlan {
  std::vector<NoteAddition> notes;  // by date
  size_t events = 0;                // occurrences to add
  // icsuid.dat exists but could not be read: nothing may be added.
  bool rememberedUnreadable = false;
};

// What importing the occurrences into the holder's folder (with its trailing
// separator) adds.
ImportPlan planImport(const std::vector<Occurrence>& occurrences, const std::u16string& folder);

struct ImportOutcome {
  size_t added = 0;           // occurrences written
  std::u16string failedPath;  // a file that could not be read or written; the import stopped
};

// Appends each note's lines, one atomic replace per note file, then
// remembers the events added.
ImportOutcome applyImport(const ImportPlan& plan, const std::u16string& folder);

}  // namespace app::ical
