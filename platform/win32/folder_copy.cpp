#include "platform/folder_copy.h"

namespace platform {

std::unique_ptr<RunningProgram> startFolderCopy(const FolderCopy& copy, WindowShow show) {
  // With /s the interpreter drops only the outer pair of quotes and runs the
  // quoted path as it stands; a Windows path holds no quote of its own.
  return systemPrograms()->startWatched(u"cmd.exe /d /s /c \"\"" + copy.batchFile + u"\"\"", show);
}

}  // namespace platform
