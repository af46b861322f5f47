// Whether the drive a typed folder names is there and holds a disk.
#pragma once

#include <string_view>

namespace platform {

// Windows: the text starts with a drive ("E:") that exists and has a disk
// in it. Elsewhere: the text is an absolute path (the one file tree).
bool driveReady(std::u16string_view folder);

}  // namespace platform
