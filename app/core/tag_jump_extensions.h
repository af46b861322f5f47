// kakucho.dat: the file extensions the tag jump opens, one a line without
// the dot (such as txt).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::core {

// The extensions of the file's text: its first 50 lines, trimmed, blank
// lines skipped.
std::vector<std::u16string> tagJumpExtensions(std::u16string_view fileText);

// Whether the name ends in "." and one of the extensions, letter case ignored.
bool hasListedExtension(std::u16string_view name, const std::vector<std::u16string>& extensions);

}  // namespace app::core
