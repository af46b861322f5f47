// Secrets kept for the signed-in user only, as the system protects them
// (DPAPI on Windows). Where the system offers no such protection nothing is
// kept, and a password is asked for each time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool canProtectForUser();
// The protected form of the secret, or nothing when it cannot be protected.
std::optional<std::string> protectForUser(std::string_view secret);
// The secret again, or nothing when the blob is not this user's or damaged.
std::optional<std::string> unprotectForUser(std::string_view blob);

}  // namespace platform
