// The backup's batch file "sback.bat" and the checks on what the user typed
// before anything goes into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/folder_copy.h"

namespace app::tools {

// True when the text holds a character that a batch file interprets even
// inside quotes: '"', '%' or a line end.
bool holdsBatchCharacter(std::u16string_view text);

// The folder without one trailing separator.
std::u16string withoutTrailingSeparator(std::u16string folder);

// "07-31-2001".
std::u16string monthDayYearText(const base::Date& date);

// The three lines of the batch file, each ending in CR LF:
//   @echo off
//   xcopy "source" "destination" /e /y /f[ /d:mm-dd-yyyy] >"log"
//   "viewer" "log"
// A '%' in a path is doubled, so the command interpreter keeps it.
std::u16string backupBatchText(const platform::FolderCopy& copy);

}  // namespace app::tools
