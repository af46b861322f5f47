/*
 * Keeps the list in memory and birthday.dat in step by writing first: each change is built on a
 * copy, saved, and moved into the records only when the save succeeded. Lines beyond the capacity
 * are held as raw text and follow the records in every rewrite.
 */
#include "app/reminders/anniversary_table.h"

#include "base/files.h"

namespace app::reminders {

bool AnniversaryTable::read() {
  const auto lines = base::readLines(filePath());
  // A missing file also gives no lines, so only a file that exists counts as unread.
  unread_ = !lines && base::fileExists(filePath());
  readLines(lines ? *lines : std::vector<std::u16string>{});
  return wasRead();
}

void AnniversaryTable::readLines(const std::vector<std::u16string>& lines) {
  records_.clear();
  beyondCapacity_.clear();
  for (const std::u16string& line : lines) {
    if (line.empty()) continue;
    // Of 102 lines, 100 become records and 2 are kept as text. Removing a record does not move a
    // kept line into the table; the next read does.
    if (full()) {
      beyondCapacity_.push_back(line);
    } else {
      records_.push_back(splitAnniversaryLine(line));
    }
  }
}

bool AnniversaryTable::rewrite(const std::vector<AnniversaryRecord>& records) const {
  std::vector<std::u16string> lines;
  for (const AnniversaryRecord& record : records) lines.push_back(anniversaryLine(record));
  lines.insert(lines.end(), beyondCapacity_.begin(), beyondCapacity_.end());
  // An empty list is stored as no file; one already missing counts as saved.
  if (lines.empty()) return !base::fileExists(filePath()) || base::removeFile(filePath());
  return base::writeLines(filePath(), lines);
}

AnniversaryTable::Result AnniversaryTable::add(const AnniversaryRecord& record) {
  // Adding retries a failed read, so the new line joins the records on disk.
  if (!wasRead() && !read()) return Result::NotRead;
  if (full()) return Result::Full;
  std::vector<AnniversaryRecord> next = records_;
  next.push_back(record);
  // Lines kept beyond the capacity stay after the table's records.
  const bool saved = beyondCapacity_.empty() ? base::appendLine(filePath(), anniversaryLine(record))
                                             : rewrite(next);
  if (!saved) return Result::NotSaved;
  records_ = std::move(next);
  return Result::Done;
}

AnniversaryTable::Result AnniversaryTable::replace(size_t index, const AnniversaryRecord& record) {
  if (!wasRead()) return Result::NotRead;
  if (index >= records_.size()) return Result::NotSaved;
  std::vector<AnniversaryRecord> next = records_;
  next[index] = record;
  if (!rewrite(next)) return Result::NotSaved;
  records_ = std::move(next);
  return Result::Done;
}

AnniversaryTable::Result AnniversaryTable::remove(size_t index) {
  if (!wasRead()) return Result::NotRead;
  if (index >= records_.size()) return Result::NotSaved;
  std::vector<AnniversaryRecord> next = records_;
  next.erase(next.begin() + static_cast<std::ptrdiff_t>(index));
  if (!rewrite(next)) return Result::NotSaved;
  records_ = std::move(next);
  return Result::Done;
}

}  // namespace app::reminders
