// The last-write time of a file, in local time.
#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

namespace platform {

// The file's last-write time in local time; nothing when the file cannot be
// read.
std::optional<LocalTime> fileLastWriteTime(const std::u16string& path);

// Sets only the last-write time of an existing file (creation and access
// times stay) to a local date and time, stored as the file system's
// universal time. The file is never created. False when the time cannot be
// converted or the file cannot be opened.
[[nodiscard]] bool setFileLastWriteTime(const std::u16string& path, const LocalTime& time);

}  // namespace platform
