/*
 * Converts between records and the text of the record files. Reading goes from readRecordFile
 * through parseRecords, which cuts the text into lines, to parseRecordLine; writing goes from
 * recordsText to recordLine. Writing escapes nothing, so a name or category with a comma has to
 * pass through storableField before it is put in a record, or the fields shift when the line is
 * read back.
 */
#include "app/accounts/record_line.h"

#include <algorithm>

#include "app/accounts/amount_text.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

AccountRecord parseRecordLine(std::u16string_view line) {
  std::u16string_view fields[4];
  size_t start = 0;
  // When start equals line.size(), a trailing comma has just been passed and one empty field
  // follows. Without a further comma, start becomes size + 1, which ends the loop and leaves the
  // remaining fields empty.
  for (size_t i = 0; i < 4 && start <= line.size(); ++i) {
    const size_t comma = line.find(u',', start);
    const size_t end = comma == std::u16string_view::npos ? line.size() : comma;
    fields[i] = line.substr(start, end - start);
    start = end + 1;
  }
  return {std::u16string(fields[0]), std::u16string(fields[1]), std::u16string(fields[2]),
          amountFromText(fields[3])};
}

RecordTable parseRecords(std::u16string_view text) {
  RecordTable records;
  records.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) + 1);
  size_t start = 0;
  // Goes one past the last character, so that a last line without a line end is closed too.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    // Every line end closes a line; the empty ones (CR LF among them) are skipped.
    if (i > start) records.push_back(parseRecordLine(text.substr(start, i - start)));
    start = i + 1;
  }
  return records;
}

std::u16string recordLine(const AccountRecord& record) {
  std::u16string line;
  line.reserve(record.itemName.size() + record.category.size() + record.entryDate.size() + 16);
  line += record.itemName;
  line += u',';
  line += record.category;
  line += u',';
  line += record.entryDate;
  line += u',';
  line += base::toText(record.amount);
  return line;
}

std::u16string recordsText(const RecordTable& records) {
  std::u16string text;
  for (const auto& record : records) {
    text += recordLine(record);
    text += base::kCrLf;
  }
  return text;
}

std::u16string storableField(std::u16string_view text) {
  std::u16string out(text);
  std::replace(out.begin(), out.end(), u',', u'，');
  return out;
}

RecordTable readRecordFile(std::u16string_view path) {
  const auto bytes = base::readBytes(path);
  if (!bytes) return {};
  return parseRecords(base::decodeText(*bytes));
}

}  // namespace app::accounts
