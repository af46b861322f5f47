// Base64 (RFC 4648) for mail and for secrets kept in text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// With `lineLength` > 0 the output is cut into lines of that many
// characters, each ended by CR LF.
std::string toBase64(std::string_view bytes, size_t lineLength = 0);

// Nothing when the text holds anything but the alphabet and final padding.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace base
