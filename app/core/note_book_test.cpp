#include "app/core/note_book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"

namespace app::core {
namespace {

class NoteBookTest : public ::testing::Test {
 protected:
  NoteBookTest() {
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("dayleaf_notebook_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    folder_ = base::fromPath(dir_) + base::kPathSeparator;
    book.setDate(base::makeDate(2001, 7, 31));  // a Tuesday, the 5th of the month
  }
  ~NoteBookTest() override { std::filesystem::remove_all(dir_); }

  void writeFile(const std::u16string& name, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(folder_ + name, bytes));
  }
  std::optional<std::string> file(const std::u16string& name) {
    return base::readBytes(folder_ + name);
  }

  std::filesystem::path dir_;
  std::u16string folder_;
  NoteBook book{folder_};
};

TEST_F(NoteBookTest, LoadingFillsOnlyEmptyUnchangedNotes) {
  writeFile(u"20010731.txt", "abc\r\ndef");
  writeFile(u"0731.txt", "year\r\n");
  EXPECT_TRUE(book.load(Pane::Daily));
  EXPECT_EQ(book.text(Pane::Daily), u"abc\r\ndef\r\n");
  EXPECT_FALSE(book.changed(Pane::Daily));

  book.edit(Pane::Yearly, u"typed");
  EXPECT_TRUE(book.changed(Pane::Yearly));
  EXPECT_FALSE(book.load(Pane::Yearly));  // the typed text stays
  EXPECT_EQ(book.text(Pane::Yearly), u"typed");
  book.edit(Pane::Yearly, u"");
  EXPECT_FALSE(book.load(Pane::Yearly));  // emptied by the user: still marked, not reloaded
  EXPECT_TRUE(book.changed(Pane::Yearly));

  book.edit(Pane::Monthly, u"");  // no change of text, no mark
  EXPECT_FALSE(book.changed(Pane::Monthly));
  EXPECT_TRUE(book.load(Pane::Monthly));  // a missing file is an empty note
  EXPECT_EQ(book.text(Pane::Monthly), u"");

  book.clear();
  EXPECT_FALSE(book.anyChanged());
  book.loadAll();
  EXPECT_EQ(book.text(Pane::Yearly), u"year\r\n");
}

TEST_F(NoteBookTest, ADateHasANoteWhenOneOfItsFilesWouldShowText) {
  const base::Date tuesday = base::makeDate(2001, 7, 31);
  const base::Date wednesday = base::makeDate(2001, 8, 1);
  writeFile(u"20010731.txt", "\xEF\xBB\xBF");  // a byte-order mark alone
  writeFile(u"31.txt", "");
  EXPECT_FALSE(book.hasNoteOn(tuesday));
  writeFile(u"Wednesday.txt", "\r\n");  // one empty line shows as a line end
  EXPECT_TRUE(book.hasNoteOn(wednesday));
  EXPECT_TRUE(book.hasNoteOn(base::makeDate(2001, 8, 8)));
  EXPECT_FALSE(book.hasNoteOn(tuesday));
}

TEST_F(NoteBookTest, SavingReportsWhatWasSavedAndTheFirstFailure) {
  writeFile(u"0731.txt", "old\r\n");
  writeFile(u"31.txt", "old\r\n");
  std::filesystem::create_directory(dir_ / "Tuesday.txt");  // in the way
  for (Pane pane : kPanes) book.edit(pane, u"new");
  book.edit(Pane::Monthly, u"");
  std::vector<Pane> asked;
  const auto result = book.saveChanged([&](Pane pane) {
    asked.push_back(pane);
    return false;
  });
  EXPECT_EQ(asked, std::vector<Pane>{Pane::Yearly});
  EXPECT_EQ(result.saved, (std::vector<Pane>{Pane::Daily, Pane::NthWeekday}));
  EXPECT_EQ(result.failedPath, folder_ + u"Tuesday.txt");
  EXPECT_FALSE(file(u"31.txt"));  // emptied: deleted
  EXPECT_EQ(file(u"0731.txt"), std::string("old\r\n"));
  EXPECT_EQ(file(u"k5 3.txt"), std::string("new\r\n"));
  EXPECT_FALSE(book.changed(Pane::Daily));
  EXPECT_TRUE(book.changed(Pane::Yearly));  // declined
  EXPECT_FALSE(book.changed(Pane::Monthly));
  EXPECT_TRUE(book.changed(Pane::Weekly));  // failed
  EXPECT_EQ(book.text(Pane::Weekly), u"new");
}

TEST_F(NoteBookTest, QuietSavingOverwritesKeepsEmptyFilesAndRetriesFailures) {
  writeFile(u"20010731.txt", "old\r\n");
  std::filesystem::create_directory(dir_ / "0731.txt");
  book.edit(Pane::Daily, u"x");
  book.edit(Pane::Daily, u"");
  book.edit(Pane::Yearly, u"year");
  EXPECT_FALSE(book.saveChangedQuietly());
  EXPECT_EQ(file(u"20010731.txt"), std::string("\r\n"));
  EXPECT_FALSE(book.changed(Pane::Daily));
  EXPECT_TRUE(book.changed(Pane::Yearly));
  std::filesystem::remove(dir_ / "0731.txt");
  EXPECT_TRUE(book.saveChangedQuietly());
  EXPECT_EQ(file(u"0731.txt"), std::string("year\r\n"));
  EXPECT_FALSE(book.anyChanged());
}

}  // namespace
}  // namespace app::core
