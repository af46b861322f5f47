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

// The folder without trailing separators, except that a drive's root keeps
// its one ("E:\"): without it "E:" names that drive's current folder.
std::u16string withoutTrailingSeparator(std::u16string folder);

// "07-31-2001".
std::u16string monthDayYearText(const base::Date& date);

// The lines of the batch file, each ending in CR LF:
//   @echo off
//   chcp <code page> >nul
//   (a copy back: wait while the program's running mark is there)
//   xcopy "source" "destination" /e /y /f /c[ /d:mm-dd-yyyy] >"log" 2>&1
//   if errorlevel 4 echo コピーできなかったファイルがあります>>"log"
//   "viewer" "log"
// The batch file is written in the code page `codePage`, and the console
// switched to it before any path is read. With /c xcopy goes on past a file
// it cannot write, and its complaint about the file stands in the log the
// viewer shows. A '%' in a path is doubled, so the command interpreter keeps
// it; a drive's root ("E:\") goes unquoted, since a backslash before a
// closing quote would escape the quote.
std::u16string backupBatchText(const platform::FolderCopy& copy, int codePage);

}  // namespace app::tools
