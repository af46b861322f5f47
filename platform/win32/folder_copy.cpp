#include "platform/folder_copy.h"

#include <windows.h>

#include "base/wide_text.h"

namespace platform {
namespace {

// Makes the running mark, deleted by the system when the last handle to it
// closes: when this program ends, however it ends. The handle is kept open
// on purpose (and not inherited, so the batch file does not keep it alive).
bool makeRunningMark(const std::u16string& path) {
  HANDLE mark = CreateFileW(base::wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  return mark != INVALID_HANDLE_VALUE;
}

}  // namespace

std::unique_ptr<RunningProgram> startFolderCopy(const FolderCopy& copy, WindowShow show) {
  if (!copy.runningMark.empty() && !makeRunningMark(copy.runningMark)) return nullptr;
  // With /s the interpreter drops only the outer pair of quotes and runs the
  // quoted path as it stands; a Windows path holds no quote of its own. With
  // /v:off a '!' in a path stays a '!'.
  return systemPrograms()->startWatched(
      u"cmd.exe /d /v:off /s /c \"\"" + copy.batchFile + u"\"\"", show);
}

}  // namespace platform
