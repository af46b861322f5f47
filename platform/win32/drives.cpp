/*
 * Tells whether the drive a folder is on can be used now, by asking for its free space. Only the
 * letter and colon count, so a network path gives false.
 */
#include "platform/drives.h"

#include <windows.h>

#include <string>

#include "base/wide_text.h"

namespace platform {

bool driveReady(std::u16string_view folder) {
  if (folder.size() < 2 || folder[1] != u':') return false;
  const char16_t letter = folder[0] | 0x20;  // lower case
  if (letter < u'a' || letter > u'z') return false;
  const std::u16string root = std::u16string(folder.substr(0, 2)) + u"\\";
  const wchar_t* path = base::wide(root);
  const UINT type = GetDriveTypeW(path);
  if (type == DRIVE_NO_ROOT_DIR || type == DRIVE_UNKNOWN) return false;
  // An empty removable drive answers with a failure, not a system dialog.
  const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  ULARGE_INTEGER available{};
  const bool hasDisk = GetDiskFreeSpaceExW(path, &available, nullptr, nullptr) != 0;
  // The error mode belongs to the whole process, so the earlier one is put back.
  SetErrorMode(previous);
  return hasDisk;
}

}  // namespace platform
