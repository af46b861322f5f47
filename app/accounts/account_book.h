// The account book of one holder: both sides' records of the shown year
// files, the data set lists, the name lists and the week start. The record
// files lie in the holder's "kakeibo" folder; the name lists and
// default_week.dat beside the program, shared by all holders.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/accounts/account_record.h"
#include "app/accounts/data_set_list.h"
#include "app/accounts/history_list.h"
#include "app/accounts/week_start.h"
#include "base/dates.h"
#include "base/files.h"

namespace app::accounts {

class AccountBook {
 public:
  // Both folders with their trailing separator.
  AccountBook(std::u16string appFolder, std::u16string holderFolder);

  // Creates the account folder and this year's two data files when missing,
  // then reads both sides, the name lists, the week start and the data set
  // lists. A side whose file had to be created has no record shown yet.
  void open(const base::Date& today);

  const std::u16string& folder() const { return folder_; }  // AccountFolder

  RecordTable& records(AccountSide side) { return sides_[sideIndex(side)].records; }
  const RecordTable& records(AccountSide side) const { return sides_[sideIndex(side)].records; }
  DataSetList& dataSets(AccountSide side) { return sides_[sideIndex(side)].dataSets; }
  const DataSetList& dataSets(AccountSide side) const { return sides_[sideIndex(side)].dataSets; }
  // The record last shown on the side (0: none yet).
  size_t& lastShown(AccountSide side) { return sides_[sideIndex(side)].lastShown; }

  // The side's shown data file and its backup copy.
  std::u16string dataFile(AccountSide side) const;
  std::u16string backupFile(AccountSide side) const;
  // The file of `side` in the year shown on `shownSide` (the balances read the
  // other side of the same year).
  std::u16string sameYearFile(AccountSide shownSide, AccountSide side) const;

  // Reads a data set of the folder into the side's table; a missing file
  // gives an empty table (see wasRead for one that cannot be read).
  void loadDataSet(AccountSide side, std::u16string_view fileName);

  // True when the side takes no more records.
  bool isFull(AccountSide side) const { return records(side).size() >= kMaxRecords; }

  // Asked before a data file that was written elsewhere since it was read
  // is written over; false (or unset) leaves the file as it is and the write
  // counts as failed.
  std::function<bool()> mayOverwriteChangedFile;
  // True when the side's data file was written elsewhere since it was read
  // or written here.
  bool changedOnDisk(AccountSide side) const;
  // False when the side's data file exists but could not be read: its table
  // is empty and nothing is written to the file until it has been read.
  bool wasRead(AccountSide side) const;

  // Writes the side's table to its data file, then keeps the previous
  // content as the backup copy. The new file is written whole before it
  // replaces the old one, so a failed write (false) leaves the old file and
  // its backup as they were; the table keeps its records either way. An
  // empty table writes nothing.
  [[nodiscard]] bool rewriteSide(AccountSide side);
  // Removes record n (from 1) and rewrites the side; once the last record is
  // gone the data file is removed and the backup holds what it held.
  [[nodiscard]] bool deleteRecord(AccountSide side, size_t n);

  // Appends imported records to the side's data file and table: all of them
  // or, when the file cannot take them, none (false; the file stays as it was).
  [[nodiscard]] bool appendRecords(AccountSide side, std::u16string_view lines,
                                   const RecordTable& imported);

  // Adds the item name and category to the side's name lists.
  void rememberNames(AccountSide side, const std::u16string& itemName,
                     const std::u16string& category);
  HistoryList& itemNames(AccountSide side) { return sides_[sideIndex(side)].itemNames; }
  HistoryList& categories(AccountSide side) { return sides_[sideIndex(side)].categories; }

  WeekStart weekStart;
  // Writes default_week.dat when the week start changed or the file is missing.
  [[nodiscard]] bool saveWeekStart() const { return weekStart.save(); }

 private:
  struct Side {
    RecordTable records;
    DataSetList dataSets;
    size_t lastShown = 0;
    HistoryList itemNames;
    HistoryList categories;
  };
  bool writeSide(AccountSide side);
  void readSide(AccountSide side, const std::u16string& path);
  // Notes the side's data file as it is now, as the version the table holds.
  void rememberFile(AccountSide side);
  // False when the file changed elsewhere and the user keeps it.
  bool mayWrite(AccountSide side) const;

  struct ReadFile {
    std::u16string path;
    std::optional<base::FileStamp> stamp;
    bool read = true;  // false: it existed but could not be read
  };

  std::u16string folder_;
  std::array<Side, 2> sides_;
  std::array<std::optional<ReadFile>, 2> readFiles_;
};

}  // namespace app::accounts
