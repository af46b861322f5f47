#include "app/accounts/account_book.h"

#include <filesystem>
#include <system_error>

#include "app/accounts/record_line.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

AccountBook::AccountBook(std::u16string appFolder, std::u16string holderFolder)
    : folder_(std::move(holderFolder) + u"kakeibo" + base::kPathSeparator) {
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
    if (base::fileExists(path)) {
      s.records = readRecordFile(path);
      s.lastShown = 1;
    } else {
      // A folder that cannot be written shows up at the first save.
      (void)base::replaceFile(path, "");
      s.records.clear();
      s.lastShown = 0;
    }
    s.itemNames.read();
    s.categories.read();
    s.dataSets = listDataSets(folder_, side, year);
  }
  weekStart.read();
}

std::u16string AccountBook::dataFile(AccountSide side) const {
  return folder_ + dataSets(side).currentName();
}

std::u16string AccountBook::backupFile(AccountSide side) const {
  std::u16string path = dataFile(side);
  return path.replace(path.size() - 4, 4, u".bak");
}

std::u16string AccountBook::sameYearFile(AccountSide shownSide, AccountSide side) const {
  return folder_ + dataSetName(dataSets(shownSide).yearPrefix(), side);
}

void AccountBook::loadDataSet(AccountSide side, std::u16string_view fileName) {
  records(side) = readRecordFile(folder_ + std::u16string(fileName));
}

bool AccountBook::writeSide(AccountSide side) {
  const std::u16string path = dataFile(side);
  if (const auto previous = base::readBytes(path)) {
    // The backup is a courtesy: the data file below is what must not fail.
    (void)base::replaceFile(backupFile(side), *previous);
  }
  const RecordTable& table = records(side);
  if (table.empty()) return !base::fileExists(path) || base::removeFile(path);
  return base::writeText(path, recordsText(table));
}

bool AccountBook::rewriteSide(AccountSide side) {
  if (records(side).empty()) return true;
  return writeSide(side);
}

bool AccountBook::deleteRecord(AccountSide side, size_t n) {
  RecordTable& table = records(side);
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
