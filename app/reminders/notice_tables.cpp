/*
 * Keeps one table of notice records per kind in step with its list file. Reading stamps each file
 * so that an unchanged list isn't read again, and lines beyond a table's capacity are held as raw
 * text. Adding and removing change the file first and the table only once that succeeded; purging
 * rewrites the daily file and then reads the lists again.
 */
#include "app/reminders/notice_tables.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::reminders {

std::u16string NoticeTables::filePath(NoteKind kind) const {
  return folder_ + kindInfo(kind).fileName;
}

bool NoticeTables::full(NoteKind kind) const {
  return table(kind).size() >= kindInfo(kind).capacity;
}

// Built from the table on first request and kept, so that asking for further dates needn't build
// it again.
const NoticeDueIndex& NoticeTables::dueIndex(NoteKind kind) const {
  auto& index = dueIndexes_[core::paneIndex(kind)];
  if (!index) index.emplace(kind, table(kind));
  return *index;
}

// Three outcomes: a filled stamp, a default one for a missing file, and nothing when the file's
// state can't be determined.
std::optional<NoticeTables::ListStamp> NoticeTables::listStamp(const std::u16string& path) {
  const std::filesystem::path file = base::toPath(path);
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // Tested before `error`, which may be set for a missing file too.
  if (status.type() == std::filesystem::file_type::not_found) return ListStamp{};
  if (error) return std::nullopt;
  ListStamp stamp{true, std::filesystem::last_write_time(file, error), 0};
  if (error) return std::nullopt;
  stamp.size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  return stamp;
}

std::vector<std::u16string> NoticeTables::read() {
  std::vector<std::u16string> unreadable;
  for (NoteKind kind : kNoteKinds) {
    if (!readKind(kind)) unreadable.push_back(filePath(kind));
  }
  return unreadable;
}

bool NoticeTables::readKind(NoteKind kind) {
  const std::u16string path = filePath(kind);
  // Taken before the reading, so a change made in between shows up as a different stamp next time.
  const auto stamp = listStamp(path);
  auto& readStamp = readStamps_[core::paneIndex(kind)];
  if (stamp && readStamp == stamp) return true;
  const auto lines = base::readLines(path);
  // A missing file counts as read and empty; only one that exists but can't be read is marked
  // unread.
  unread_[core::paneIndex(kind)] = !lines && base::fileExists(path);
  readLines(kind, lines ? *lines : std::vector<std::u16string>{});
  // Must follow readLines, which clears the stamp. After a failed read no stamp is kept, so the
  // next call tries again.
  if (lines || (stamp && !stamp->exists)) readStamp = stamp;
  return wasRead(kind);
}

void NoticeTables::readLines(NoteKind kind, const std::vector<std::u16string>& lines) {
  readStamps_[core::paneIndex(kind)].reset();
  auto& records = table(kind);
  auto& beyond = beyondCapacity_[core::paneIndex(kind)];
  records.clear();
  beyond.clear();
  for (const auto& line : lines) {
    if (line.empty()) continue;
    if (records.size() < kindInfo(kind).capacity) {
      records.push_back(splitNoticeLine(line));
    } else {
      // Kept verbatim so that remove can write these lines back instead of losing them.
      beyond.push_back(line);
    }
  }
}

NoticeTables::AddResult NoticeTables::add(NoteKind kind, const NoticeRecord& record) {
  // A list that failed to read earlier gets one more try here; without it, duplicates and capacity
  // couldn't be judged.
  if (!wasRead(kind) && !readKind(kind)) return AddResult::NotRead;
  auto& records = table(kind);
  // Looked for before the capacity test, so a record already present in a full table is reported
  // as a duplicate.
  if (std::ranges::find(records, record) != records.end()) return AddResult::Duplicate;
  if (full(kind)) return AddResult::Full;
  if (!base::appendLine(filePath(kind), noticeLine(record))) return AddResult::NotSaved;
  records.push_back(record);
  return AddResult::Added;
}

bool NoticeTables::remove(NoteKind kind, size_t index) {
  // Rewriting from a table that doesn't reflect the file would wipe the records in it.
  if (!wasRead(kind)) return false;
  auto& records = table(kind);
  if (index >= records.size()) return true;
  const auto& beyond = beyondCapacity_[core::paneIndex(kind)];
  const std::u16string path = filePath(kind);
  // Removing the last record deletes the file, but only when no lines beyond capacity are left to
  // keep.
  if (records.size() == 1 && beyond.empty()) {
    if (base::fileExists(path) && !base::removeFile(path)) return false;
  } else {
    std::vector<std::u16string> lines;
    lines.reserve(records.size() - 1 + beyond.size());
    for (size_t i = 0; i < records.size(); ++i) {
      if (i != index) lines.push_back(noticeLine(records[i]));
    }
    lines.insert(lines.end(), beyond.begin(), beyond.end());
    if (!base::writeLines(path, lines)) return false;
  }
  // Erased last, so a failed write leaves the table as it was.
  records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

// Works on the file's lines and not on the table, so lines beyond capacity are purged as well and
// kept ones stay unaltered.
NoticeTables::PurgeResult NoticeTables::purgePastDaily(const base::Date& today) {
  const std::u16string path = filePath(NoteKind::Daily);
  if (!base::fileExists(path)) return PurgeResult::NoList;
  const auto lines = base::readLines(path);
  if (!lines) return PurgeResult::NotRead;
  const double todayNumber = base::leadingNumber(base::formatCompact(today));
  std::u16string kept;
  for (const auto& line : *lines) {
    if (line.empty()) continue;
    // Compares yyyymmdd as a number: on 7 May 2024 a line starting 20240506 goes and one starting
    // 20240507 stays.
    if (base::leadingNumber(std::u16string_view(line).substr(0, 8)) >= todayNumber) {
      kept += line;
      kept += base::kCrLf;
    }
  }
  // With nothing kept, the file holds a single line end, which reading skips as an empty line.
  if (kept.empty()) kept = base::kCrLf;
  if (!base::writeText(path, kept)) return PurgeResult::NotSaved;
  read();
  return PurgeResult::Purged;
}

}  // namespace app::reminders
