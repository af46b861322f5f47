/*
 * Turns small text files into checked numbers, with a default whenever the content is missing,
 * unreadable or out of range, and deletes the files a list names.
 */
#include "app/core/settings_files.h"

#include <cmath>
#include <limits>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::core {

std::optional<std::u16string> firstLine(const std::u16string& path) {
  auto lines = base::readLines(path);
  if (!lines) return std::nullopt;
  return lines->empty() ? std::u16string() : lines->front();
}

namespace {

// T sets the accepted range as well as the result type: with int16_t, 20.7 gives 20 while 99999999
// gives the fallback.
template <typename T>
T integerSetting(const std::u16string& path, T fallback) {
  const auto line = firstLine(path);
  if (!line || line->empty()) return fallback;
  const auto number = base::parseNumber(*line);
  if (!number) return fallback;
  const double whole = base::integerPart(*number);
  // Compared while still a double, since converting a double that does not fit T is undefined
  // behaviour.
  if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
      whole > static_cast<double>(std::numeric_limits<T>::max())) {
    return fallback;
  }
  return static_cast<T>(whole);
}

}  // namespace

int readAutoSaveSeconds(const std::u16string& path) {
  return integerSetting<int16_t>(path, 30);
}

int readStartHour(const std::u16string& path) {
  constexpr int kDefaultHour = 5;
  const int hour = integerSetting<int16_t>(path, kDefaultHour);
  return hour >= 0 && hour <= 23 ? hour : kDefaultHour;
}

int32_t readReadWait(const std::u16string& path) {
  const int32_t ms = integerSetting<int32_t>(path, 55000);
  return ms < 1 ? 55000 : ms;
}

int runDeleteList(const std::u16string& path) {
  const auto lines = base::readLines(path);
  if (!lines) return 0;
  int deleted = 0;
  for (const auto& raw : *lines) {
    const std::u16string line = base::trim(raw);
    // A pattern is skipped rather than expanded, so one line deletes at most one file.
    if (line.empty() || line.find_first_of(u"*?") != std::u16string::npos) continue;
    if (base::removeFile(line)) ++deleted;
  }
  return deleted;
}

}  // namespace app::core
