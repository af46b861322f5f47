// ntp.dat: the time servers the user picks from, one host name or address a
// line, in the order shown. It ships with the program, which only reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::netsync {

inline constexpr char16_t kServerListFile[] = u"ntp.dat";

// The server names in a file's bytes (the code page, or UTF-8 with a
// byte-order mark): each line without the spaces around it; blank lines are
// left out.
std::vector<std::u16string> serverNamesOf(std::string_view fileBytes);

// The server names of the file at `path`; nothing when it cannot be read.
std::optional<std::vector<std::u16string>> readServerList(std::u16string_view path);

}  // namespace app::netsync
