/*
 * Reads environment variables and finds the folder of the running program, converting between the
 * system's wide text and UTF-16 strings.
 */
#include <windows.h>

#include <vector>

#include "base/text.h"
#include "base/wide_text.h"
#include "platform/environment.h"

namespace platform {

std::optional<std::u16string> environmentVariable(const char* name) {
  const std::u16string wide = base::fromUtf8(name);
  const auto* wname = base::wide(wide);
  // The first call counts the ending NUL, the second does not: for "abc" n is 4 and got is 3.
  const DWORD n = GetEnvironmentVariableW(wname, nullptr, 0);
  if (n == 0) return std::nullopt;
  std::vector<wchar_t> buffer(n);
  const DWORD got = GetEnvironmentVariableW(wname, buffer.data(), n);
  return std::u16string(buffer.begin(), buffer.begin() + got);
}

std::u16string programFileFolder() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A result that fills the buffer was cut off, so the buffer doubles (260, 520, ...) and the
    // call is repeated.
    if (n < buffer.size()) {
      std::u16string path(buffer.begin(), buffer.begin() + n);
      const auto slash = path.find_last_of(u"\\/");
      return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace platform
