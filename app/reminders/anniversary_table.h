// The anniversary list: the records of birthday.dat in the default holder's
// folder, whatever holder is current, in file order. Every change is written
// to the file at once; a change that cannot be written is not made.
//
// The table holds at most kCapacity records. A file with more keeps the
// lines beyond them: they are written back by every rewrite, and no record
// can be added while the table is full.
#pragma once

#include <string>
#include <vector>

#include "app/reminders/anniversary_record.h"

namespace app::reminders {

class AnniversaryTable {
 public:
  static constexpr size_t kCapacity = 100;

  // `folder`: the default holder's folder with its trailing separator.
  explicit AnniversaryTable(std::u16string folder) : folder_(std::move(folder)) {}

  std::u16string filePath() const { return folder_ + u"birthday.dat"; }
  const std::vector<AnniversaryRecord>& records() const { return records_; }
  bool full() const { return records_.size() >= kCapacity; }

  // Reads birthday.dat, skipping empty lines; a missing file is an empty list.
  // False when the file exists but could not be read: the list is then
  // empty and no change is written until a later read succeeds.
  bool read();
  bool wasRead() const { return !unread_; }
  void readLines(const std::vector<std::u16string>& lines);

  enum class Result { Done, Full, NotSaved, NotRead };
  // Appends the record to the table and as a line to the file (made when
  // missing).
  Result add(const AnniversaryRecord& record);
  // Replaces the record at `index` (from 0); the file is rewritten.
  Result replace(size_t index, const AnniversaryRecord& record);
  // Removes the record at `index`; later ones move up. The file is rewritten,
  // or deleted when no record remains.
  Result remove(size_t index);

 private:
  [[nodiscard]] bool rewrite(const std::vector<AnniversaryRecord>& records) const;

  std::u16string folder_;
  std::vector<AnniversaryRecord> records_;
  std::vector<std::u16string> beyondCapacity_;
  bool unread_ = false;
};

}  // namespace app::reminders
