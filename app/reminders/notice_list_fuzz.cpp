// Any bytes as a notice list file: the reader keeps within every table's
// capacity, each record reads back from its own line, and deciding which
// notices are due on a date neither crashes nor hangs, whatever the fields
// hold. The first two bytes also pick the date (from 1 January 2000 on).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/reminders/notice_tables.h"
#include "app/reminders/notice_text.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::reminders;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::u16string> lines = base::splitLines(base::decodeText(bytes));
  static const std::u16string folder = u"/nonexistent-dayleaf-fuzz/";
  NoticeTables tables(folder);
  for (NoteKind kind : kNoteKinds) {
    tables.readLines(kind, lines);
    const auto& records = tables.records(kind);
    if (records.size() > kindInfo(kind).capacity) __builtin_trap();
    for (const NoticeRecord& r : records) {
      if (splitNoticeLine(noticeLine(r)) != r) __builtin_trap();
    }
  }
  const int offset = size >= 2 ? data[0] | (data[1] << 8) : 0;
  const base::Date start = base::makeDate(2000, 1, 1);
  for (int days : {offset, 59, 365 + 59, 366 + 365, 9131}) {
    const base::Date date = base::addDays(start, days);
    for (const DueNotice& due : dueNotices(tables, date)) {
      if (due.distance.empty()) __builtin_trap();
    }
  }
  return 0;
}
