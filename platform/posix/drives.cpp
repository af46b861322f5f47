/*
 * Takes a folder as ready when its path is absolute, without asking the disk.
 */
#include "platform/drives.h"

namespace platform {

bool driveReady(std::u16string_view folder) {
  return folder.starts_with(u'/');
}

}  // namespace platform
