#include "app/core/note_book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/testing/unreadable_file.h"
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
  const auto result = book.saveChanged(
      [&](Pane pane) {
        asked.push_back(pane);
        return false;
      },
      [](Pane) { return false; });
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

TEST_F(NoteBookTest, ANoteReadAndSavedBackIsTheSameFile) {
  struct Case {
    std::string file;   // as found on disk
    std::string saved;  // after "x" was typed before it and the note saved
  };
  const Case cases[] = {
      {"hello\r\n", "xhello\r\n"},
      {"abc\r\ndef", "xabc\r\ndef\r\n"},  // the last line end is added once
      {"a\r\n\r\n", "xa\r\n\r\n"},        // a blank last line is the user's
      {"one\ntwo\n", "xone\r\ntwo\r\n"},  // LF lines come back as CR LF
  };
  for (const Case& c : cases) {
    book.clear();
    writeFile(u"20010731.txt", c.file);
    ASSERT_TRUE(book.load(Pane::Daily));
    book.edit(Pane::Daily, u"x" + book.text(Pane::Daily));
    EXPECT_EQ(book.saveChanged([](Pane) { return true; }, [](Pane) { return false; }).saved,
              std::vector<Pane>{Pane::Daily});
    EXPECT_EQ(file(u"20010731.txt"), c.saved) << c.file;
    // Saved again and again, it does not grow.
    book.clear();
    book.load(Pane::Daily);
    book.edit(Pane::Daily, book.text(Pane::Daily) + u"y");
    book.edit(Pane::Daily, book.text(Pane::Daily).substr(0, book.text(Pane::Daily).size() - 1));
    ASSERT_TRUE(book.saveChangedQuietly());
    EXPECT_EQ(file(u"20010731.txt"), c.saved) << c.file;
  }
}

// A note file written by another program after the note was loaded.
TEST_F(NoteBookTest, AFileChangedElsewhereIsOverwrittenOnlyWhenTheUserSaysSo) {
  writeFile(u"20010731.txt", "mine\r\n");
  writeFile(u"0731.txt", "year\r\n");
  book.loadAll();
  book.edit(Pane::Daily, u"mine, edited\r\n");
  book.edit(Pane::Yearly, u"");  // emptied: would delete its file
  writeFile(u"20010731.txt", "theirs\r\n");
  writeFile(u"0731.txt", "their year\r\n");
  EXPECT_TRUE(book.changedOnDisk(Pane::Daily));
  EXPECT_FALSE(book.changedOnDisk(Pane::Monthly));  // missing then, missing now

  EXPECT_TRUE(book.saveChangedQuietly()) << "nothing failed";
  EXPECT_EQ(file(u"20010731.txt"), std::string("theirs\r\n")) << "the automatic save skips it";

  std::vector<Pane> askedChanged;
  int askedOverwrite = 0;
  auto save = [&](bool answer) {
    return book.saveChanged([&](Pane) { return ++askedOverwrite, true; },
                            [&](Pane pane) { return askedChanged.push_back(pane), answer; });
  };
  EXPECT_TRUE(save(false).saved.empty());
  EXPECT_EQ(askedChanged, (std::vector<Pane>{Pane::Daily, Pane::Yearly}));
  EXPECT_EQ(file(u"20010731.txt"), std::string("theirs\r\n"));
  EXPECT_EQ(file(u"0731.txt"), std::string("their year\r\n"));
  EXPECT_TRUE(book.changed(Pane::Daily));
  EXPECT_TRUE(book.changed(Pane::Yearly));

  EXPECT_EQ(save(true).saved, std::vector<Pane>{Pane::Daily});
  EXPECT_EQ(askedOverwrite, 0) << "one question is enough";
  EXPECT_EQ(file(u"20010731.txt"), std::string("mine, edited\r\n"));
  EXPECT_FALSE(file(u"0731.txt"));
  EXPECT_FALSE(book.anyChanged());

  // Once saved, its own file is no change.
  book.edit(Pane::Daily, u"again\r\n");
  EXPECT_FALSE(book.changedOnDisk(Pane::Daily));
  EXPECT_EQ(save(false).saved, std::vector<Pane>{Pane::Daily});
  EXPECT_EQ(askedOverwrite, 1);
}

// A file locked or barred when it was loaded showed as an empty pane; text
// typed there must never be saved over what the file holds.
TEST_F(NoteBookTest, ANoteWhoseFileCouldNotBeReadIsNeverWrittenOver) {
  writeFile(u"20010731.txt", "kept\r\n");
  {
    const auto barred = base::testing::UnreadableFile::make(dir_ / "20010731.txt");
    if (!barred) GTEST_SKIP() << "no file can be made unreadable here";
    book.loadAll();
  }
  EXPECT_TRUE(book.unreadable(Pane::Daily));
  EXPECT_EQ(book.text(Pane::Daily), u"");
  book.edit(Pane::Daily, u"typed");
  EXPECT_FALSE(book.saveChangedQuietly());
  const auto yes = [](Pane) { return true; };
  EXPECT_EQ(book.saveChanged(yes, yes).failedPath, folder_ + u"20010731.txt");
  EXPECT_EQ(file(u"20010731.txt"), "kept\r\n");
  EXPECT_TRUE(book.changed(Pane::Daily));
  book.clear();
  book.loadAll();
  EXPECT_FALSE(book.unreadable(Pane::Daily));
  EXPECT_EQ(book.text(Pane::Daily), u"kept\r\n");
}

}  // namespace
}  // namespace app::core
