// Environment variables and the program's own folder.
#pragma once

#include <optional>
#include <string>

namespace platform {

std::optional<std::u16string> environmentVariable(const char* name);

// The folder of the running program file, without a trailing separator.
std::u16string programFileFolder();

}  // namespace platform
