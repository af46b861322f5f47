// Any bytes as birthday.dat: reading them, listing the records and asking
// for the anniversaries due on a few dates never fails; the due text is
// whole lines, no more than one per record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/reminders/anniversary_table.h"
#include "app/reminders/anniversary_text.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  app::reminders::AnniversaryTable table(u"");
  table.readLines(base::splitLines(base::decodeText(bytes)));
  const auto& records = table.records();
  if (records.size() > app::reminders::AnniversaryTable::kCapacity) __builtin_trap();
  for (const auto& record : records) {
    (void)app::reminders::anniversaryListEntry(record);
    (void)app::reminders::anniversaryDateForEditing(record.date);
  }
  for (const base::Date& date :
       {base::makeDate(2024, 2, 29), base::makeDate(2023, 2, 28), base::makeDate(2024, 5, 12),
        base::makeDate(1000, 1, 1), base::makeDate(9999, 12, 31)}) {
    const std::u16string text = app::reminders::dueAnniversariesText(records, date);
    if (!text.empty() && !base::endsWith(text, base::kCrLf)) __builtin_trap();
    size_t lines = 0;
    for (size_t at = text.find(u'\n'); at != std::u16string::npos; at = text.find(u'\n', at + 1)) {
      ++lines;
    }
    if (lines > records.size()) __builtin_trap();
  }
  return 0;
}
