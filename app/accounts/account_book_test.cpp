// The account book's files in a temporary holder: opening, the year lists,
// rewriting and deleting with their backups, the name lists and the week start.
#include "app/accounts/account_book.h"

#include <gtest/gtest.h>

#include "app/accounts/account_window_fixture.h"
#include "app/accounts/record_line.h"
#include "base/disk_flush.h"
#include "base/testing/unreadable_file.h"

namespace app::testing {
namespace {

using namespace accounts;
using enum AccountSide;

// A fixed day makes 2024 the current year, on which the file names expected below depend.
const base::Date kToday = base::makeDate(2024, 5, 8);

class AccountBookTest : public AccountFilesTest {
 protected:
  // Each call replaces the book, so a reference from an earlier call is dead afterwards. Files a
  // test wants to be read at opening must be written before it.
  AccountBook& open() {
    book = std::make_unique<AccountBook>(appPath(""), holderFolder());
    book->open(kToday);
    return *book;
  }
  std::unique_ptr<AccountBook> book;
};

// The expense side lives in the "out" files and the income side in the "in" files.
TEST_F(AccountBookTest, FirstOpeningCreatesTheFolderAndThisYearsEmptyFiles) {
  AccountBook& b = open();
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"");
  EXPECT_EQ(fileText(accountFile("2024in.dat")), u"");
  for (AccountSide side : kSides) {
    EXPECT_TRUE(b.records(side).empty());
    EXPECT_EQ(b.dataSets(side).names.size(), 1u);
    EXPECT_EQ(b.dataSets(side).yearPrefix(), u"2024");
    EXPECT_EQ(b.lastShown(side), 0u) << "no record to show on a side whose file was created";
  }
  EXPECT_EQ(b.dataFile(Income), accountFile("2024in.dat"));
  EXPECT_EQ(b.backupFile(Income), accountFile("2024in.bak"));
  EXPECT_EQ(b.weekStart.day, 1);
}

TEST_F(AccountBookTest, OpeningReadsBothSidesAndSkipsEmptyLines) {
  writeFile(accountFile("2024out.dat"),
            u"昼食,食費,2024/05/01,850\r\n\r\n電車,交通,2024/5/2,12.5\r\n");
  writeFile(accountFile("2024in.dat"), u"給料,収入,2024/04/25,300000");
  AccountBook& b = open();
  ASSERT_EQ(b.records(Expense).size(), 2u);
  // The amount 12.5 is read as 12, while the date stays as it was typed, without padding zeros.
  // The empty line between the records takes no number.
  EXPECT_EQ(b.records(Expense)[1], (AccountRecord{u"電車", u"交通", u"2024/5/2", 12}));
  // The last line counts even without a line break at its end.
  EXPECT_EQ(b.records(Income).size(), 1u);
  EXPECT_EQ(b.lastShown(Expense), 1u);
  EXPECT_EQ(b.lastShown(Income), 1u);
}

// Only names made of a four-character prefix starting with 2 and the side's exact ending are
// listed here. The prefix need not be digits: 2abcout.dat is taken, and comes first because the
// names are sorted downwards as text and "a" is greater than "0". 20245out.dat, x2024out.dat,
// 1999out.dat and the backup are left out.
TEST_F(AccountBookTest, DataSetListsHoldTheYearFilesNewestFirst) {
  for (const char* name :
       {"2022out.dat", "2024out.dat", "2023out.dat", "2023in.dat", "2024out.bak", "1999out.dat",
        "2024OUT.DAT", "20245out.dat", "x2024out.dat", "2abcout.dat"}) {
    writeFile(accountFile(name), u"");
  }
  AccountBook& b = open();
  EXPECT_EQ(b.dataSets(Expense).names,
            (std::vector<std::u16string>{u"2abcout.dat", u"2024out.dat", u"2023out.dat",
                                         u"2022out.dat"}));
  EXPECT_EQ(b.dataSets(Expense).currentName(), u"2024out.dat");
  // No 2024in.dat was written above; opening the book created it for the current year.
  EXPECT_EQ(b.dataSets(Income).names, (std::vector<std::u16string>{u"2024in.dat", u"2023in.dat"}));
  EXPECT_EQ(b.dataSets(Income).current, 0u);
}

TEST_F(AccountBookTest, MoreThanTwentyYearFilesKeepTheNewestWithThisYear) {
  // These are 31 files, 2000 to 2030. The twenty newest run from 2030 down to 2011, so 2024 is
  // among them and stays the current one.
  for (int year = 2000; year <= 2030; ++year) {
    writeFile(accountFile((std::to_string(year) + "out.dat").c_str()), u"");
  }
  AccountBook& b = open();
  const DataSetList& list = b.dataSets(Expense);
  ASSERT_EQ(list.names.size(), 20u);
  EXPECT_EQ(list.names.front(), u"2030out.dat");
  EXPECT_EQ(list.currentName(), u"2024out.dat");
  EXPECT_EQ(list.names.back(), u"2011out.dat");
}

TEST_F(AccountBookTest, SavingTheOnlyRecordThenDeletingItLeavesTheBackup) {
  AccountBook& b = open();
  b.records(Expense).push_back({u"昼食", u"食費", u"2024/05/01", 850});
  ASSERT_TRUE(b.rewriteSide(Expense));
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"昼食,食費,2024/05/01,850\r\n");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"") << "the empty file before the save";

  // Records are numbered from 1 here, although the table itself is indexed from 0.
  ASSERT_TRUE(b.deleteRecord(Expense, 1));
  EXPECT_TRUE(b.records(Expense).empty());
  // Deleting the last record does not leave an empty file, for which fileText would give an empty
  // text as it did for the backup above.
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"(none)");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"昼食,食費,2024/05/01,850\r\n");
}

TEST_F(AccountBookTest, DeletingClosesTheGapAndKeepsThePreviousFileAsBackup) {
  writeFile(accountFile("2024out.dat"), u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n");
  AccountBook& b = open();
  // Number 2 is the record b; the backup keeps all three lines as they were before the deletion.
  ASSERT_TRUE(b.deleteRecord(Expense, 2));
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"a,x,2024/1/1,1\r\nc,x,2024/1/3,3\r\n");
  EXPECT_EQ(fileText(accountFile("2024out.bak")),
            u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n");
}

// The book is opened while the file is still readable, so that the failure comes from writing and
// not from the rule against writing an unread file.
TEST_F(AccountBookTest, AFailedRewriteLeavesTheFileAndKeepsTheRecords) {
  writeFile(accountFile("2024out.dat"), u"a,x,2024/1/1,1\r\n");
  AccountBook& b = open();
  b.records(Expense).push_back({u"b", u"x", u"2024/1/2", 2});
  // The data file's place is taken by a folder: no file can be written there.
  std::filesystem::remove(accountPath("2024out.dat"));
  // The inner folder keeps the outer one from being empty, so it cannot be removed or replaced as
  // an empty folder could.
  std::filesystem::create_directories(accountPath("2024out.dat") / "locked");
  EXPECT_FALSE(b.rewriteSide(Expense));
  // The added record stays in memory although it did not reach the disk.
  EXPECT_EQ(b.records(Expense).size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(accountPath("2024out.dat") / "locked"));
  EXPECT_FALSE(b.deleteRecord(Expense, 1));
}

// The system's flush, failing for the data file only (as a failing disk
// would fail any one write).
class FlushFailingFor final : public base::DiskFlush {
 public:
  explicit FlushFailingFor(std::string name) : name_(std::move(name)) {}
  bool flush(int descriptor, const std::filesystem::path& path) override {
    // Compared by prefix, so a longer name that begins with the data file's name fails too.
    const bool ours = path.filename().string().starts_with(name_);
    // The real flush runs first and only its answer is turned into a failure.
    return base::systemDiskFlush().flush(descriptor, path) && !ours;
  }
  bool flushFolder(const std::filesystem::path& folder) override {
    return base::systemDiskFlush().flushFolder(folder);
  }

 private:
  std::string name_;
};

// The older backup must outlive a failed rewrite: if it were replaced before the new file is
// complete, a failure would cost the user the earlier state for nothing.
TEST_F(AccountBookTest, TheBackupIsReplacedOnlyOnceTheNewFileIsComplete) {
  writeFile(accountFile("2024out.dat"), u"a,x,2024/1/1,1\r\n");
  writeFile(accountFile("2024out.bak"), u"older\r\n");
  AccountBook& b = open();
  b.records(Expense).push_back({u"b", u"x", u"2024/1/2", 2});
  {
    // Declared before the scope object, so it is destroyed after it and is still there for as long
    // as it is in use. The block ends before the second rewrite, which is to succeed.
    FlushFailingFor failing("2024out.dat");
    base::ScopedDiskFlush scoped(failing);
    EXPECT_FALSE(b.rewriteSide(Expense));
  }
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"a,x,2024/1/1,1\r\n");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"older\r\n");
  ASSERT_TRUE(b.rewriteSide(Expense));
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\n");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"a,x,2024/1/1,1\r\n");
}

// Another copy of the program (a shared folder) wrote the file meanwhile.
TEST_F(AccountBookTest, ADataFileWrittenElsewhereIsOverwrittenOnlyWhenTheUserSaysSo) {
  writeFile(accountFile("2024out.dat"), u"a,x,2024/1/1,1\r\n");
  AccountBook& b = open();
  // Differs from what the book read at opening, and this is what changedOnDisk has to notice.
  const std::u16string theirs = u"a,x,2024/1/1,1\r\nz,x,2024/1/9,9\r\n";
  writeFile(accountFile("2024out.dat"), theirs);
  EXPECT_TRUE(b.changedOnDisk(Expense));
  EXPECT_FALSE(b.changedOnDisk(Income));
  b.records(Expense).push_back({u"b", u"x", u"2024/1/2", 2});
  int asked = 0;
  bool answer = false;
  // Counts the question, then gives the current value of answer. Both are captured by reference,
  // so setting answer later changes the reply without a new callback.
  b.mayOverwriteChangedFile = [&] { return ++asked, answer; };
  EXPECT_FALSE(b.rewriteSide(Expense));
  EXPECT_FALSE(b.deleteRecord(Expense, 1));
  EXPECT_FALSE(b.appendRecords(Expense, u"c,x,2024/1/3,3\r\n", {}));
  // Rewriting, deleting and appending each ask once, and a No stops each of them before the file
  // is touched.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(fileText(accountFile("2024out.dat")), theirs);
  answer = true;
  ASSERT_TRUE(b.rewriteSide(Expense));
  // Only b is left: the refused deletion had already taken record a out of the table, and the line
  // z from elsewhere is overwritten.
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"b,x,2024/1/2,2\r\n");
  EXPECT_FALSE(b.changedOnDisk(Expense)) << "its own write is no change";
  // The text goes to the file and the records to the table, which grows from one to two. No
  // question is asked, since the book knows the file as it last wrote it.
  ASSERT_TRUE(b.appendRecords(Expense, u"c,x,2024/1/3,3\r\n", {{u"c", u"x", u"2024/1/3", 3}}));
  EXPECT_EQ(asked, 4) << "asked for the Yes, then nothing to ask";
  EXPECT_EQ(b.records(Expense).size(), 2u);
}

// A file that could not be read looks like an empty side in memory. Writing that table back would
// destroy the records in the file, so all three ways of writing are refused until a read succeeds.
TEST_F(AccountBookTest, ADataFileThatCannotBeReadIsNotWrittenUntilRead) {
  const std::u16string kept = u"a,x,2024/1/1,1\r\n";
  writeFile(accountFile("2024out.dat"), kept);
  {
    // The file stays writable, so the refusals below come from the book and not from the file
    // system.
    const auto unreadable = base::testing::UnreadableFile::make(
        accountPath("2024out.dat"), std::filesystem::perms::owner_write);
    if (!unreadable) GTEST_SKIP() << "no file can be made unreadable here";
    AccountBook& b = open();
    EXPECT_FALSE(b.wasRead(Expense));
    EXPECT_TRUE(b.wasRead(Income));
    EXPECT_TRUE(b.records(Expense).empty());
    b.records(Expense).push_back({u"b", u"x", u"2024/1/2", 2});
    EXPECT_FALSE(b.rewriteSide(Expense));
    EXPECT_FALSE(b.appendRecords(Expense, u"c,x,2024/1/3,3\r\n", {}));
    EXPECT_FALSE(b.deleteRecord(Expense, 1));
  }
  EXPECT_EQ(fileText(accountFile("2024out.dat")), kept);
  // Loading reads the file again and replaces the table: the one record is the file's own, and the
  // b added in memory is gone.
  book->loadDataSet(Expense, u"2024out.dat");
  EXPECT_TRUE(book->wasRead(Expense));
  EXPECT_EQ(book->records(Expense).size(), 1u);
}

TEST_F(AccountBookTest, TextOutsideTheCodePageIsKept) {
  AccountBook& b = open();
  // The sushi sign lies outside the 16-bit range and takes two UTF-16 units, so both must survive
  // the writing and reading.
  const AccountRecord sushi{u"寿司🍣", u"食費", u"2024/05/01", 1200};
  b.records(Expense).push_back(sushi);
  ASSERT_TRUE(b.rewriteSide(Expense));
  EXPECT_EQ(readRecordFile(accountFile("2024out.dat")), RecordTable{sushi});
}

TEST_F(AccountBookTest, NamesAreRememberedOnceAndUpToAHundred) {
  writeFile(appPath("outhinmei.dat"), u"昼食\r\n");
  AccountBook& b = open();
  // 昼食 is already listed and changes nothing, while 食費 is new and creates the category file.
  b.rememberNames(Expense, u"昼食", u"食費");
  EXPECT_EQ(fileText(appPath("outhinmei.dat")), u"昼食\r\n");
  EXPECT_EQ(fileText(appPath("outkategori.dat")), u"食費\r\n");
  // A name already listed does not rewrite the file.
  writeFile(appPath("outkategori.dat"), u"食費\r\nmarker\r\n");
  // The marker line was put in without the book's knowledge and would vanish if the list were
  // written again. The empty item name is passed over.
  b.rememberNames(Expense, u"", u"食費");
  EXPECT_EQ(fileText(appPath("outkategori.dat")), u"食費\r\nmarker\r\n");
  b.rememberNames(Income, u"給料", u"定期");
  EXPECT_EQ(fileText(appPath("inhinmei.dat")), u"給料\r\n");
  EXPECT_EQ(fileText(appPath("inkategori.dat")), u"定期\r\n");

  // 昼食 and the numbers 1 to 99 make exactly a hundred names, so the empty name above took no
  // place.
  for (int i = 1; i < 100; ++i) b.rememberNames(Expense, base::toText(i), u"");
  ASSERT_EQ(b.itemNames(Expense).names().size(), 100u);
  b.rememberNames(Expense, u"もう一つ", u"");
  EXPECT_EQ(b.itemNames(Expense).names().size(), 100u);
  // At a hundred the list takes no new name and drops no old one: the last is still 99.
  EXPECT_EQ(base::splitLines(fileText(appPath("outhinmei.dat"))).back(), u"99");
}

TEST_F(AccountBookTest, WeekStartIsWrittenWhenChangedOrMissing) {
  AccountBook& b = open();
  ASSERT_TRUE(b.saveWeekStart());
  EXPECT_EQ(fileText(appPath("default_week.dat")), u"1\r\n") << "written when missing";

  writeFile(appPath("default_week.dat"), u"-3\r\n");
  AccountBook& again = open();
  // The -3 in the file is out of range and is read as 1, Sunday.
  EXPECT_EQ(again.weekStart.day, 1);
  ASSERT_TRUE(again.saveWeekStart());
  // The comparison is with the day as loaded, not with the text in the file, so -3 stays until the
  // user picks another day.
  EXPECT_EQ(fileText(appPath("default_week.dat")), u"-3\r\n") << "unchanged: not rewritten";
  again.weekStart.day = 2;
  ASSERT_TRUE(again.saveWeekStart());
  EXPECT_EQ(fileText(appPath("default_week.dat")), u"2\r\n");
}

TEST_F(AccountBookTest, LoadingADataSetReplacesTheSidesTable) {
  writeFile(accountFile("2023in.dat"), u"賞与,収入,2023/12/10,500000\r\n");
  writeFile(accountFile("2024in.dat"), u"給料,収入,2024/04/25,300000\r\n");
  AccountBook& b = open();
  b.loadDataSet(Income, u"2023in.dat");
  ASSERT_EQ(b.records(Income).size(), 1u);
  EXPECT_EQ(b.records(Income)[0].itemName, u"賞与");
  // A year without a file gives an empty table and does not keep the records of the year shown
  // before.
  b.loadDataSet(Income, u"2019in.dat");
  EXPECT_TRUE(b.records(Income).empty());
}

}  // namespace
}  // namespace app::testing
