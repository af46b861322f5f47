/*
 * Reads environment variables as UTF-16 text and finds the running executable's folder through the
 * proc file system.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "platform/environment.h"

namespace platform {

std::optional<std::u16string> environmentVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  // A variable set to nothing gives an empty string, distinct from nullopt for an unset one.
  return base::fromUtf8(value);
}

std::u16string programFileFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without a readable link the current folder stands in.
  if (ec) return base::fromPath(std::filesystem::current_path(ec));
  return base::fromPath(exe.parent_path());
}

}  // namespace platform
