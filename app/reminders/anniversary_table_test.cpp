/*
 * Runs the table against real files in a temporary folder and compares both the records in memory
 * and the bytes on disk after each change. The failure cases put a directory in the file's place
 * or take away the right to read it, then check that the list and the file stay as they were. The
 * last test follows a file longer than the table can hold through a removal, an addition and a new
 * read.
 */
#include "app/reminders/anniversary_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/testing/unreadable_file.h"
#include "base/text.h"

namespace app::reminders {
namespace {

namespace fs = std::filesystem;

// Each test has its own folder, named after the test, so tests running side by side do not share a
// birthday.dat. The folder is also cleared at the start, in case an earlier run ended before the
// destructor.
class AnniversaryTableTest : public ::testing::Test {
 protected:
  AnniversaryTableTest() {
    dir_ = fs::temp_directory_path() /
           (std::string("dayleaf_anniversaries_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    table = std::make_unique<AnniversaryTable>(base::fromPath(dir_) + base::kPathSeparator);
  }
  ~AnniversaryTableTest() override { fs::remove_all(dir_); }

  // The raw bytes, so that a comparison covers the encoding and the line ends too; nothing when
  // the file cannot be read.
  std::optional<std::string> file() const { return base::readBytes(table->filePath()); }

  fs::path dir_;
  std::unique_ptr<AnniversaryTable> table;
};

const AnniversaryRecord kTanaka{u"田中", u"さん", u"1980/05/07", u"歳のお誕生日です"};
const AnniversaryRecord kMother{u"母", u"", u"*05-2-1", u""};
const AnniversaryRecord kDog{u"犬", u"ちゃん", u"2020/10/10", u"歳のお誕生日です"};

TEST_F(AnniversaryTableTest, ReadingSkipsEmptyLinesAndAMissingFileIsEmpty) {
  table->read();
  EXPECT_TRUE(table->records().empty());
  // The blank line in the middle is skipped, and the last line counts without a line end.
  ASSERT_TRUE(base::writeText(table->filePath(),
                              u"田中,さん,1980/05/07,歳のお誕生日です\r\n\r\n母,,*05-2-1,"));
  table->read();
  EXPECT_EQ(table->records(), (std::vector<AnniversaryRecord>{kTanaka, kMother}));
}

TEST_F(AnniversaryTableTest, AddingAppendsReplacingAndRemovingRewrite) {
  ASSERT_EQ(table->add(kTanaka), AnniversaryTable::Result::Done);  // the file is made
  ASSERT_EQ(table->add(kMother), AnniversaryTable::Result::Done);
  ASSERT_EQ(table->add(kDog), AnniversaryTable::Result::Done);
  EXPECT_EQ(file(), base::encodeText(u"田中,さん,1980/05/07,歳のお誕生日です\r\n母,,*05-2-1,\r\n"
                                     u"犬,ちゃん,2020/10/10,歳のお誕生日です\r\n"));

  const AnniversaryRecord father{u"父", u"", u"*06-3-1", u"父の日です"};
  ASSERT_EQ(table->replace(1, father), AnniversaryTable::Result::Done);
  EXPECT_EQ(file(),
            base::encodeText(u"田中,さん,1980/05/07,歳のお誕生日です\r\n父,,*06-3-1,父の日です\r\n"
                             u"犬,ちゃん,2020/10/10,歳のお誕生日です\r\n"));

  ASSERT_EQ(table->remove(0), AnniversaryTable::Result::Done);
  EXPECT_EQ(table->records(), (std::vector<AnniversaryRecord>{father, kDog}));
  EXPECT_EQ(file(), base::encodeText(
                        u"父,,*06-3-1,父の日です\r\n犬,ちゃん,2020/10/10,歳のお誕生日です\r\n"));
  // From the back to the front, as removing index 0 first would leave no index 1. The second
  // removal empties the list, which deletes the file.
  ASSERT_EQ(table->remove(1), AnniversaryTable::Result::Done);
  ASSERT_EQ(table->remove(0), AnniversaryTable::Result::Done);
  EXPECT_FALSE(base::fileExists(table->filePath()));
}

TEST_F(AnniversaryTableTest, AFileThatCannotBeWrittenChangesNothing) {
  ASSERT_EQ(table->add(kTanaka), AnniversaryTable::Result::Done);
  ASSERT_EQ(table->add(kDog), AnniversaryTable::Result::Done);
  fs::remove(base::toPath(table->filePath()));
  fs::create_directory(base::toPath(table->filePath()));  // no file can be written there
  EXPECT_EQ(table->add(kMother), AnniversaryTable::Result::NotSaved);
  EXPECT_EQ(table->replace(0, kMother), AnniversaryTable::Result::NotSaved);
  // One of the two records would remain, so this takes the path that writes the file, not the one
  // that deletes it.
  EXPECT_EQ(table->remove(0), AnniversaryTable::Result::NotSaved);
  EXPECT_EQ(table->records(), (std::vector<AnniversaryRecord>{kTanaka, kDog}));
}

TEST_F(AnniversaryTableTest, AFileThatCannotBeReadIsNotWrittenUntilRead) {
  ASSERT_EQ(table->add(kTanaka), AnniversaryTable::Result::Done);
  ASSERT_EQ(table->add(kMother), AnniversaryTable::Result::Done);
  const auto before = file();
  {
    // The file can still be written while this object lives, so the refusals below come from the
    // table and not from the file system.
    const auto unreadable = base::testing::UnreadableFile::make(base::toPath(table->filePath()),
                                                                fs::perms::owner_write);
    if (!unreadable) GTEST_SKIP() << "no file can be made unreadable here";
    EXPECT_FALSE(table->read());
    EXPECT_TRUE(table->records().empty());
    EXPECT_EQ(table->add(kDog), AnniversaryTable::Result::NotRead);
    // The unread state is tested before the index; the list is empty here, and an index error
    // would give NotSaved.
    EXPECT_EQ(table->remove(0), AnniversaryTable::Result::NotRead);
  }
  EXPECT_EQ(file(), before);
  // No read is called first: the addition reads the file itself, which is how the two earlier
  // records come back.
  EXPECT_EQ(table->add(kDog), AnniversaryTable::Result::Done);
  EXPECT_EQ(table->records(), (std::vector<AnniversaryRecord>{kTanaka, kMother, kDog}));
}

TEST_F(AnniversaryTableTest, AtMostAHundredRecordsAndTheRestOfALongFileIsKept) {
  std::u16string lines;
  for (int i = 1; i <= 102; ++i) lines += u"n" + base::toText(i) + u",,2000/01/01,\r\n";
  ASSERT_TRUE(base::writeText(table->filePath(), lines));
  table->read();
  ASSERT_EQ(table->records().size(), 100u);
  EXPECT_EQ(table->add(kTanaka), AnniversaryTable::Result::Full);
  ASSERT_EQ(table->remove(0), AnniversaryTable::Result::Done);
  const auto kept = base::readLines(table->filePath());
  ASSERT_TRUE(kept);
  // 99 records and the 2 kept lines, n101 and n102.
  ASSERT_EQ(kept->size(), 101u);
  EXPECT_EQ(kept->front(), u"n2,,2000/01/01,");
  EXPECT_EQ(kept->back(), u"n102,,2000/01/01,");

  ASSERT_EQ(table->add(kTanaka), AnniversaryTable::Result::Done);  // before the kept lines
  table->read();
  // The file now holds n2 to n100, the new record, n101 and n102, so the new record is the
  // hundredth line and the last one in the table.
  EXPECT_EQ(table->records().back(), kTanaka);
}

}  // namespace
}  // namespace app::reminders
