// A holder folder to import into, and the note files it ends with.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ical/note_import.h"
#include "app/reminders/notice_test_folder.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical::testing {

using Notes = std::map<std::string, std::vector<std::string>>;  // file name -> lines (UTF-8)

inline constexpr int kJapanOffset = 9 * 60;

// Every note file of the folder, line by line.
inline Notes notesIn(const std::u16string& folder) {
  Notes notes;
  for (const auto& name : base::listFileNames(folder, u".txt")) {
    auto& lines = notes[base::toUtf8(name)];
    const auto read = base::readLines(folder + name);
    if (!read) continue;
    for (const auto& line : *read) lines.push_back(base::toUtf8(line));
  }
  return notes;
}

// Reads the file's bytes and imports its events on `first` ... `last`.
inline ImportOutcome importInto(const std::u16string& folder, std::string_view bytes,
                                const base::Date& first, const base::Date& last) {
  const ReadResult read = readCalendar(bytes, first, last, kJapanOffset);
  EXPECT_EQ(read.errorLine, 0u) << base::toUtf8(read.error);
  return applyImport(planImport(read.occurrences, folder), folder);
}

}  // namespace app::ical::testing
