// Any bytes as a record file, a name list and default_week.dat: the readers
// answer without crashing, reading out of bounds or hanging; every record
// read is written back as a line that reads as the same record; a name list
// holds at most a hundred names; the week starts on a day from 1 to 7.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/accounts/history_list.h"
#include "app/accounts/record_date.h"
#include "app/accounts/record_line.h"
#include "app/accounts/week_start.h"
#include "base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::accounts;
  const std::u16string text =
      base::decodeText(std::string_view(reinterpret_cast<const char*>(data), size));

  for (const AccountRecord& record : parseRecords(text)) {
    if (parseRecordLine(recordLine(record)) != record) __builtin_trap();
    const auto normalized = normalizeRecordDate(record.entryDate);
    if (normalized.has_value() != recordDate(record.entryDate).has_value()) __builtin_trap();
  }
  if (parseHistoryText(text).size() > HistoryList::kCapacity) __builtin_trap();
  const int day = parseWeekStart(text);
  if (day < 1 || day > 7) __builtin_trap();
  return 0;
}
