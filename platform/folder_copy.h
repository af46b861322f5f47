// A whole folder copied into another by a batch file of the form
//   xcopy "source" "destination" /e /y /f [/d:mm-dd-yyyy] >"log"
//   "viewer" "log"
// (all subfolders, empty ones too; overwriting; each copied file listed in
// the log; with a date only files changed on or after it), the log then shown
// by the viewer. On Windows the batch file itself runs in the command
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
};

// Starts the copy; nullptr when it could not be started. It goes on when
// this program ends.
[[nodiscard]] std::unique_ptr<RunningProgram> startFolderCopy(const FolderCopy& copy,
                                                              WindowShow show);

}  // namespace platform
