// Files of the system's own folder (System32; SysWOW64 for a 32-bit program
// on 64-bit Windows), where outside libraries are loaded from by full path.
#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// The path of `name` in the system's folder; "" when the folder is unknown.
std::u16string systemFolderFile(std::u16string_view name);

}  // namespace platform::win32
