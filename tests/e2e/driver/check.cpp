/*
 * Counts and prints failed checks. A false condition in expect or require goes to report, which
 * raises the one count that failureCount returns; expect then lets the case go on, while require
 * throws CaseStopped to end it.
 */
#include "check.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace e2e {
namespace {

int failures = 0;

void report(std::string_view what, const std::source_location& where) {
  ++failures;
  std::string file = where.file_name();
  file = file.substr(file.find_last_of("/\\") + 1);
  std::printf("%s:%u: failed: %.*s\n", file.c_str(), static_cast<unsigned>(where.line()),
              static_cast<int>(what.size()), what.data());
  // Flushed at once, so the line survives if the driver dies later.
  std::fflush(stdout);
}

}  // namespace

void expect(bool ok, std::string_view what, std::source_location where) {
  if (!ok) report(what, where);
}

void require(bool ok, std::string_view what, std::source_location where) {
  if (!ok) {
    report(what, where);
    throw CaseStopped{};
  }
}

int failureCount() {
  return failures;
}

std::string utf8(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  // The first call only measures; with an explicit length, no terminator is counted.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
  return out;
}

}  // namespace e2e
