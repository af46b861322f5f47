// A whole folder copied into another by a batch file of the form
//   xcopy "source" "destination" /e /y /f /c [/d:mm-dd-yyyy] >"log" 2>&1
//   "viewer" "log"
// (all subfolders, empty ones too; overwriting; each copied file listed in
// the log, and each file that could not be copied; with a date only files
// changed on or after it), the log then shown by the viewer. A copy into
// this program's own folder first waits until this program has ended. On Windows the batch file itself runs in the command
// interpreter; elsewhere this program makes the same copy and writes the
// same kind of log, and the viewer runs when it can.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/dates.h"
#include "platform/programs.h"

namespace platform {

struct FolderCopy {
  std::u16string batchFile;  // written by the caller beforehand
  std::u16string source;
  std::u16string destination;
  std::optional<base::Date> changedSince;
  std::u16string log;
  std::u16string viewer;  // the program that shows the log
  // When set, the copy waits until this program has ended: a file made when
  // the copy starts, there for as long as this program runs (the batch file
  // waits while it exists).
  std::u16string runningMark;
};

// Starts the copy; nullptr when it could not be started. It goes on when
// this program ends.
[[nodiscard]] std::unique_ptr<RunningProgram> startFolderCopy(const FolderCopy& copy,
                                                              WindowShow show);

}  // namespace platform
