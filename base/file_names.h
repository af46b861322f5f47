// Names of files and folders made from text a user typed or a file held.
#pragma once

#include <string_view>

namespace base {

// True when `name` can be the name of one file or folder on every system the
// program runs on, and names an entry directly inside its folder: not empty,
// at most 255 characters, none of < > : " / \ | ? * or a control character
// (so no path separator, drive or wildcard), not "." or "..", not ending in a
// dot or a space, and no reserved device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, with or without an extension, in any case).
bool isSafeFileName(std::u16string_view name);

}  // namespace base
