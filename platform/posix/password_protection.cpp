#include "platform/password_protection.h"

namespace platform {

// No per-user protection the program can rely on here: nothing is stored.
bool canProtectForUser() {
  return false;
}

std::optional<std::string> protectForUser(std::string_view) {
  return std::nullopt;
}

std::optional<std::string> unprotectForUser(std::string_view) {
  return std::nullopt;
}

}  // namespace platform
