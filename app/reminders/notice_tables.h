// The notice lists: one table per kind of note, read from its list file in
// the program's folder (yotei.dat, year.dat, month.dat, week.dat,
// shukan.dat) and written back by every change, so that each file holds the
// records of its table in the same order. A missing file is an empty list.
//
// A file that exists but cannot be read (locked, barred) is no empty list:
// its table stays empty and nothing is written to it until a later read
// succeeds.
//
// A file may hold more records than its table: the table keeps the first
// ones, refuses further adds, and every rewrite keeps the lines beyond it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/reminders/notice_due_index.h"
#include "app/reminders/notice_record.h"
#include "base/dates.h"

namespace app::reminders {

class NoticeTables {
 public:
  // `folder`: the program's folder with its trailing separator, read at each
  // use.
  explicit NoticeTables(const std::u16string& folder) : folder_(folder) {}

  std::u16string filePath(NoteKind kind) const;
  const std::vector<NoticeRecord>& records(NoteKind kind) const { return table(kind); }
  bool full(NoteKind kind) const;
  // The kind's records filed by the dates they may fall due on; made again
  // after a change to the table.
  const NoticeDueIndex& dueIndex(NoteKind kind) const;

  // Reads all five list files, skipping empty lines. A file unchanged since
  // this object last read it (same time of writing, same size) is not read
  // again: a date move asks for the lists each time. Gives the paths of the
  // files that exist but could not be read, which are then not written.
  std::vector<std::u16string> read();
  // False while the kind's file could not be read.
  bool wasRead(NoteKind kind) const { return !unread_[core::paneIndex(kind)]; }
  // Reads one kind's list from its lines.
  void readLines(NoteKind kind, const std::vector<std::u16string>& lines);

  enum class AddResult {
    Added,
    Duplicate,  // all five fields equal an earlier record's
    Full,       // the table holds its capacity
    NotSaved,   // the list file could not be written; nothing changed
    NotRead,    // the list file cannot be read; nothing changed
  };
  // Appends the record to its table and its file (made when missing).
  AddResult add(NoteKind kind, const NoticeRecord& record);

  // Removes the record at `index` (from 0): the file is rewritten from the
  // table, or deleted when no record remains. False when the file could not
  // be written or deleted, or cannot be read; the table then stays as it was.
  [[nodiscard]] bool remove(NoteKind kind, size_t index);

  enum class PurgeResult { NoList, Purged, NotSaved, NotRead };
  // Drops the daily notices whose notice date (the number of a line's first
  // eight characters) lies before `today`, and empty lines, from yotei.dat;
  // when none remains the file holds one empty line. Then reads the lists
  // again.
  PurgeResult purgePastDaily(const base::Date& today);

 private:
  // Every change to a table goes through here, so its due index is dropped.
  std::vector<NoticeRecord>& table(NoteKind kind) {
    dueIndexes_[core::paneIndex(kind)].reset();
    return tables_[core::paneIndex(kind)];
  }
  const std::vector<NoticeRecord>& table(NoteKind kind) const {
    return tables_[core::paneIndex(kind)];
  }

  // What a list file looked like when it was read into its table.
  struct ListStamp {
    bool exists = false;
    std::filesystem::file_time_type written{};
    std::uintmax_t size = 0;
    bool operator==(const ListStamp&) const = default;
  };
  static std::optional<ListStamp> listStamp(const std::u16string& path);
  // Reads the kind's file, or finds it still unreadable; true when read.
  bool readKind(NoteKind kind);

  const std::u16string& folder_;
  // Per table; none when the table does not hold its file as read.
  std::array<std::optional<ListStamp>, kNoteKinds.size()> readStamps_;
  std::array<bool, kNoteKinds.size()> unread_{};
  std::array<std::vector<NoticeRecord>, kNoteKinds.size()> tables_;
  mutable std::array<std::optional<NoticeDueIndex>, kNoteKinds.size()> dueIndexes_;
  // The lines of a list file beyond its table's capacity.
  std::array<std::vector<std::u16string>, kNoteKinds.size()> beyondCapacity_;
};

}  // namespace app::reminders
