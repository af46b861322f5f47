// The one-line settings files beside the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app::core {

// The first line of a text file, or nothing when the file is missing.
std::optional<std::u16string> firstLine(const std::u16string& path);

// autosave.dat: the integer part of a number, else 30.
int readAutoSaveSeconds(const std::u16string& path);
// time.dat: the integer part of a number that is an hour of the day (0-23),
// else 5.
int readStartHour(const std::u16string& path);
// readtime.dat: milliseconds, else (and below 1) 55000.
int32_t readReadWait(const std::u16string& path);

// delete.dat: each line that names an existing regular file deletes it;
// folders, wildcard patterns and empty lines are skipped. Returns the number
// of files deleted.
int runDeleteList(const std::u16string& path);

}  // namespace app::core
