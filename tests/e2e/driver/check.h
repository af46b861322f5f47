// What a case checks. `expect` records a failure and lets the case go on;
// `require` stops the case when what follows would make no sense without it.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace e2e {

void expect(bool ok, std::string_view what,
            std::source_location where = std::source_location::current());
void require(bool ok, std::string_view what,
             std::source_location where = std::source_location::current());

// Thrown by `require`; the runner reports the case as failed.
struct CaseStopped {};

int failureCount();

// Program text in UTF-8, for what a check says.
std::string utf8(std::wstring_view text);
inline std::string utf8(std::u16string_view text) {
  return utf8(std::wstring_view(reinterpret_cast<const wchar_t*>(text.data()), text.size()));
}

// A wide text as the program's text (both UTF-16 on Windows).
inline std::u16string programText(std::wstring_view text) {
  return std::u16string(text.begin(), text.end());
}

}  // namespace e2e
