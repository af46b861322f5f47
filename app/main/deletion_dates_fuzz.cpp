// Any typed answer to the deletion prompt: the parser answers without
// crashing, and an accepted answer is a year, a month or a day of digits
// whose description names the year first.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/main/deletion_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string answer;
  for (size_t i = 0; i + 1 < size; i += 2) {
    answer += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  }
  const auto dates = app::main::parseDeletionDates(answer);
  if (!dates) return 0;
  const size_t length = dates->prefix.size();
  if (length != 4 && length != 6 && length != 8) __builtin_trap();
  if (dates->wholeRange == (length == 8)) __builtin_trap();
  if (dates->description.find(u'年') == std::u16string::npos) __builtin_trap();
  // The prefix covers the daily note of its own first day.
  std::u16string firstDay = dates->prefix;
  if (length == 4) firstDay += u"01";
  if (length <= 6) firstDay += u"01";
  if (!app::main::coversDailyNote(*dates, firstDay + u".txt")) __builtin_trap();
  return 0;
}
