/*
 * Keeps two record tables, one per side, in step with their year files on disk. open() creates or
 * reads the current year's files, and loadDataSet() replaces one side's table with another file's
 * records. Both leave a note of the file's path and stamp in readFiles_. Every write passes
 * mayWrite(), which compares that note with the disk, and a successful write renews the note. The
 * file in use follows from the side's current data set, so that must be chosen before a file is
 * loaded or checked.
 */
#include "app/accounts/account_book.h"

#include <filesystem>
#include <system_error>

#include "app/accounts/record_line.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

AccountBook::AccountBook(std::u16string appFolder, std::u16string holderFolder)
    : folder_(std::move(holderFolder) + u"kakeibo" + base::kPathSeparator) {
  // Rows follow sideIndex() and columns are item names, then categories, so a change in the side
  // numbering has to be matched here. The lists are only given their paths; open() reads them.
  const std::u16string names[2][2] = {{u"outhinmei.dat", u"outkategori.dat"},
                                      {u"inhinmei.dat", u"inkategori.dat"}};
  for (AccountSide side : kSides) {
    Side& s = sides_[sideIndex(side)];
    s.itemNames = HistoryList(appFolder + names[sideIndex(side)][0]);
    s.categories = HistoryList(appFolder + names[sideIndex(side)][1]);
  }
  weekStart = WeekStart(appFolder + u"default_week.dat");
}

void AccountBook::open(const base::Date& today) {
  std::error_code ec;
  std::filesystem::create_directories(base::toPath(folder_), ec);
  const std::u16string year = base::toText(base::yearOf(today), 4);
  for (AccountSide side : kSides) {
    Side& s = sides_[sideIndex(side)];
    const std::u16string path = folder_ + dataSetName(year, side);
    const bool existed = base::fileExists(path);
    if (existed) {
      readSide(side, path);
      s.lastShown = 1;
    } else {
      // A folder that cannot be written shows up at the first save.
      (void)base::replaceFile(path, "");
      s.records.clear();
      s.lastShown = 0;
    }
    s.itemNames.read();
    s.categories.read();
    // The list must be filled before rememberFile(), which gets the path from the current data
    // set. A side that was read already has its note from readSide().
    s.dataSets = listDataSets(folder_, side, year);
    if (!existed) rememberFile(side);
  }
  weekStart.read();
}

std::u16string AccountBook::dataFile(AccountSide side) const {
  return folder_ + dataSets(side).currentName();
}

// The last four characters of the path give way to .bak, so a data file name has to end in a dot
// and three letters for its stem to survive.
std::u16string AccountBook::backupFile(AccountSide side) const {
  std::u16string path = dataFile(side);
  return path.replace(path.size() - 4, 4, u".bak");
}

std::u16string AccountBook::sameYearFile(AccountSide shownSide, AccountSide side) const {
  return folder_ + dataSetName(dataSets(shownSide).yearPrefix(), side);
}

void AccountBook::loadDataSet(AccountSide side, std::u16string_view fileName) {
  readSide(side, folder_ + std::u16string(fileName));
}

void AccountBook::readSide(AccountSide side, const std::u16string& path) {
  // The stamp is taken before the content. If another program writes between the two steps, the
  // noted stamp is the older one and changedOnDisk() reports the difference, instead of taking old
  // records for the current ones.
  ReadFile file{path, base::fileStamp(path), true};
  const auto bytes = base::readBytes(path);
  file.read = bytes.has_value() || !file.stamp;  // a missing file is an empty one
  records(side) = bytes ? parseRecords(base::decodeText(*bytes)) : RecordTable{};
  readFiles_[sideIndex(side)] = std::move(file);
}

void AccountBook::rememberFile(AccountSide side) {
  const std::u16string path = dataFile(side);
  readFiles_[sideIndex(side)] = ReadFile{path, base::fileStamp(path), true};
}

// A note made for a different path says nothing about the current data file, so it counts as read,
// as does a side with no note yet.
bool AccountBook::wasRead(AccountSide side) const {
  const auto& file = readFiles_[sideIndex(side)];
  return !file || file->path != dataFile(side) || file->read;
}

bool AccountBook::changedOnDisk(AccountSide side) const {
  const auto& read = readFiles_[sideIndex(side)];
  if (!read || read->path != dataFile(side)) return false;
  const auto now = base::fileStamp(read->path);
  // A file that has disappeared has no stamp now and does not count as changed, so it is written
  // again without a question. One that was missing when read and exists now does count, because a
  // stamp differs from none.
  return now && now != read->stamp;
}

bool AccountBook::mayWrite(AccountSide side) const {
  // An unread file is refused before the question is put, so the user's consent cannot replace it
  // with the empty table.
  if (!wasRead(side)) return false;
  return !changedOnDisk(side) || (mayOverwriteChangedFile && mayOverwriteChangedFile());
}

bool AccountBook::writeSide(AccountSide side) {
  if (!mayWrite(side)) return false;
  const std::u16string path = dataFile(side);
  // The old content has to be fetched before the write replaces it. When it cannot be read, the
  // existing backup is left alone.
  const auto previous = base::readBytes(path);
  const RecordTable& table = records(side);
  if (table.empty()) {
    // The backup keeps what the removed file held.
    if (previous) (void)base::replaceFile(backupFile(side), *previous);
    if (base::fileExists(path) && !base::removeFile(path)) return false;
  } else {
    if (!base::writeText(path, recordsText(table))) return false;
    // The backup is a courtesy, replaced only once the new file is complete.
    if (previous) (void)base::replaceFile(backupFile(side), *previous);
  }
  rememberFile(side);
  return true;
}

// Lines and imported must describe the same records, since one goes to the file and the other to
// the table. The table grows only after the file took the lines.
bool AccountBook::appendRecords(AccountSide side, std::u16string_view lines,
                                const RecordTable& imported) {
  if (!mayWrite(side) || !base::appendText(dataFile(side), lines)) return false;
  rememberFile(side);
  RecordTable& table = records(side);
  table.insert(table.end(), imported.begin(), imported.end());
  return true;
}

bool AccountBook::rewriteSide(AccountSide side) {
  // An empty table returns success with the file untouched; removing the file is left to
  // deleteRecord(), which calls writeSide() directly.
  if (records(side).empty()) return true;
  return writeSide(side);
}

bool AccountBook::deleteRecord(AccountSide side, size_t n) {
  RecordTable& table = records(side);
  // A number outside 1 to size is no failure: nothing is erased or written. With three records, n
  // = 2 erases index 1 and n = 4 returns here.
  if (n < 1 || n > table.size()) return true;
  table.erase(table.begin() + static_cast<std::ptrdiff_t>(n - 1));
  return writeSide(side);
}

void AccountBook::rememberNames(AccountSide side, const std::u16string& itemName,
                                const std::u16string& category) {
  itemNames(side).remember(itemName);
  categories(side).remember(category);
}

}  // namespace app::accounts
