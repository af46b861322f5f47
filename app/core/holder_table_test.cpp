/*
 * Runs HolderTable against real folders and checks the list, holder.dat and the disk after each
 * kind of change. Every test gets its own scratch folder with a "program" folder inside, which
 * plays the program's folder. Tests either write holder.dat themselves and read it, or build the
 * holders through create, which writes the file on the way. The refusals are checked for what they
 * leave behind as well as for their result.
 */
#include "app/core/holder_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/text.h"

namespace app::core {
namespace {

namespace fs = std::filesystem;

// A program folder inside a scratch folder, so that nothing a test does can
// land beside it unseen.
class HolderTableTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, so tests running at the same time do not share
  // one. Leftovers of a run that broke off are removed first.
  HolderTableTest() {
    scratch_ = fs::temp_directory_path() /
               (std::string("dayleaf_holders_") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_ / "program");
    folder_ = base::fromPath(scratch_ / "program") + base::kPathSeparator;
  }
  ~HolderTableTest() override { fs::remove_all(scratch_); }

  // A new table knows just the default holder until read or create is called, even when holder.dat
  // is there.
  HolderTable table() const { return HolderTable(folder_, path(u"script") + base::kPathSeparator); }
  std::u16string path(const std::u16string& name) const { return folder_ + name; }
  // A failing ASSERT leaves this helper only; the test is marked as failed but goes on.
  void write(const std::u16string& name, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(path(name), bytes));
  }
  std::optional<std::string> holderFile() const { return base::readBytes(path(u"holder.dat")); }
  static std::vector<std::u16string> names(const HolderTable& t) {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < t.size(); ++i) out.push_back(t[i].name);
    return out;
  }
  // Everything in the scratch folder besides the program folder.
  std::vector<std::string> outside() const {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(scratch_)) {
      if (entry.path().filename() != "program") entries.push_back(entry.path().filename().string());
    }
    return entries;
  }

  fs::path scratch_;
  std::u16string folder_;
};

using Names = std::vector<std::u16string>;

// Of the twelve lines two survive, 仕事 and 趣味. "trailing " is skipped, not trimmed, since only
// typed names are trimmed, and the last line counts although no line break ends it.
TEST_F(HolderTableTest, ReadingSkipsEmptyRepeatedReservedAndUnsafeNames) {
  HolderTable t = table();
  EXPECT_EQ(names(t), Names{u"yorozu"});
  EXPECT_EQ(t[0].folder, path(u"yorozu") + base::kPathSeparator);
  t.read();  // no holder.dat
  EXPECT_EQ(names(t), Names{u"yorozu"});

  write(u"holder.dat",
        base::encodeText(u"仕事\r\n\r\n..\\up\r\nC:\\Windows\r\na/b\r\nCON\r\n"
                         u"yorozu\r\nscript\r\nScript\r\n仕事\r\ntrailing \r\n趣味"));
  t.read();
  EXPECT_EQ(names(t), (Names{u"yorozu", u"仕事", u"趣味"}));
  EXPECT_EQ(t[2].folder, path(u"趣味") + base::kPathSeparator);
}

TEST_F(HolderTableTest, CreatingMakesTheFolderAndAppendsToHolderDat) {
  HolderTable t = table();
  ASSERT_EQ(t.create(u"  仕事 "), HolderChange::Done);  // stored trimmed
  ASSERT_EQ(t.create(u"B"), HolderChange::Done);
  EXPECT_EQ(names(t), (Names{u"yorozu", u"仕事", u"B"}));
  EXPECT_TRUE(base::folderExists(path(u"仕事")));
  EXPECT_EQ(holderFile(), std::string("\x8E\x64\x8E\x96\r\nB\r\n"));  // CP932, CR LF
}

TEST_F(HolderTableTest, NamesThatCannotBeTakenChangeNothing) {
  ASSERT_TRUE(base::makeFolder(path(u"yorozu")));
  ASSERT_TRUE(base::makeFolder(path(u"script")));
  ASSERT_TRUE(base::makeFolder(path(u"old")));
  HolderTable t = table();
  ASSERT_EQ(t.create(u"A"), HolderChange::Done);
  // Each name is tried with create and with rename of holder 1, and both must give the same
  // answer, because both ask checkNewName before they do anything else. The second case holds an
  // ideographic space, which is trimmed like a plain one.
  struct Case {
    std::u16string typed;
    HolderChange result;
  } cases[] = {
      {u"", HolderChange::NoName},
      {u" \u3000\r\n", HolderChange::NoName},
      {u"script", HolderChange::ScriptFolder},
      {u"SCRIPT", HolderChange::ScriptFolder},  // the same folder on Windows
      {u"yorozu", HolderChange::CannotMake},
      {u"old", HolderChange::CannotMake},  // a folder that is there
      {u"A", HolderChange::CannotMake},
      {u"a", HolderChange::CannotMake},  // the same folder on Windows
      {u"..", HolderChange::CannotMake},
      {u"..\\outside", HolderChange::CannotMake},
      {u"../outside", HolderChange::CannotMake},
      {u"sub/inside", HolderChange::CannotMake},
      {u"C:\\temp", HolderChange::CannotMake},
      {u"\\\\server\\share", HolderChange::CannotMake},
      {u"what?", HolderChange::CannotMake},
      {u"NUL", HolderChange::CannotMake},
      {u"lpt1.txt", HolderChange::CannotMake},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(t.create(c.typed), c.result) << base::toUtf8(c.typed);
    EXPECT_EQ(t.rename(1, c.typed), c.result) << base::toUtf8(c.typed);
  }
  EXPECT_EQ(names(t), (Names{u"yorozu", u"A"}));
  EXPECT_EQ(holderFile(), std::string("A\r\n"));
  // Had one of the "outside" names been let through, its folder would show up here, beside the
  // program folder.
  EXPECT_TRUE(outside().empty());
  EXPECT_FALSE(base::folderExists(path(u"sub")));
}

TEST_F(HolderTableTest, AtMostAHundredHoldersAndTheRestOfALongFileIsKept) {
  std::u16string lines;
  for (int i = 1; i <= 103; ++i) lines += u"h" + base::toText(i) + u"\r\n";
  write(u"holder.dat", base::encodeText(lines));
  HolderTable t = table();
  t.read();
  // Of the 103 names 100 are listed, which makes 101 entries with the default one; h101 to h103
  // are held back.
  ASSERT_EQ(t.size(), 101u);
  EXPECT_TRUE(t.full());
  EXPECT_EQ(t.create(u"more"), HolderChange::Full);
  EXPECT_FALSE(base::folderExists(path(u"more")));

  // Reading makes no folders, so the one that remove is to delete is made by hand.
  ASSERT_TRUE(base::makeFolder(path(u"h1")));
  ASSERT_EQ(t.remove(1).removed, true);
  EXPECT_FALSE(t.full());
  const auto kept = base::readLines(path(u"holder.dat"));
  ASSERT_TRUE(kept);
  // 103 names less h1: the 99 still listed, h2 to h100, and then the three held back, which remain
  // at the end of the file.
  ASSERT_EQ(kept->size(), 102u);
  EXPECT_EQ(kept->front(), u"h2");
  EXPECT_EQ(kept->back(), u"h103");
}

TEST_F(HolderTableTest, RenamingMovesTheFolderWithItsNotes) {
  HolderTable t = table();
  ASSERT_EQ(t.create(u"A"), HolderChange::Done);
  ASSERT_EQ(t.create(u"B"), HolderChange::Done);
  write(u"A/0731.txt", "note\r\n");
  // The holder keeps its place in the list, so C comes before B in the file as well.
  ASSERT_EQ(t.rename(1, u" C "), HolderChange::Done);
  EXPECT_EQ(names(t), (Names{u"yorozu", u"C", u"B"}));
  EXPECT_EQ(t[1].folder, path(u"C") + base::kPathSeparator);
  EXPECT_FALSE(base::folderExists(path(u"A")));
  EXPECT_EQ(base::readBytes(path(u"C/0731.txt")), std::string("note\r\n"));
  EXPECT_EQ(holderFile(), std::string("C\r\nB\r\n"));

  // B is another holder's name; the refusal comes before any folder is renamed.
  EXPECT_EQ(t.rename(1, u"B"), HolderChange::CannotMake);
  EXPECT_EQ(t.rename(0, u"D"), HolderChange::CannotMake);  // the default holder stays
  EXPECT_TRUE(base::folderExists(path(u"C")));
  EXPECT_FALSE(base::folderExists(path(u"D")));
}

TEST_F(HolderTableTest, AHolderDatThatCannotBeWrittenUndoesTheFolderChange) {
  HolderTable t = table();
  ASSERT_EQ(t.create(u"A"), HolderChange::Done);
  fs::remove(scratch_ / "program" / "holder.dat");
  // A folder of that name makes every write fail, while the other folders can still be made and
  // renamed. The real file, written by the first create, has to go first.
  fs::create_directory(scratch_ / "program" / "holder.dat");  // no file can be written there

  EXPECT_EQ(t.create(u"B"), HolderChange::CannotMake);
  EXPECT_FALSE(base::folderExists(path(u"B")));
  // The folder was already renamed to C when the write failed, so finding A again shows that it
  // was renamed back.
  EXPECT_EQ(t.rename(1, u"C"), HolderChange::CannotMake);
  EXPECT_TRUE(base::folderExists(path(u"A")));
  EXPECT_FALSE(base::folderExists(path(u"C")));
  const HolderTable::Removal removal = t.remove(1);
  // Nothing to undo here: the write comes before the first deletion.
  EXPECT_FALSE(removal.removed);
  EXPECT_EQ(removal.failedPath, path(u"holder.dat"));
  EXPECT_TRUE(base::folderExists(path(u"A")));
  EXPECT_EQ(names(t), (Names{u"yorozu", u"A"}));
}

TEST_F(HolderTableTest, RemovingDeletesTheNotesAndKeepsAFolderWithOtherFiles) {
  HolderTable t = table();
  // Three cases: A stays empty, B gets nothing but notes, one with its ending in capitals, and C
  // gets a note, another file and a subfolder.
  for (const char16_t* name : {u"A", u"B", u"C"}) ASSERT_EQ(t.create(name), HolderChange::Done);
  write(u"B/20010731.txt", "x\r\n");
  write(u"B/K5 3.TXT", "x\r\n");
  write(u"C/0731.txt", "x\r\n");
  write(u"C/memo.dat", "keep");
  ASSERT_TRUE(base::makeFolder(path(u"C/kakeibo")));
  EXPECT_FALSE(t.holdsNotes(1));
  EXPECT_TRUE(t.holdsNotes(2));

  HolderTable::Removal removal = t.remove(2);
  EXPECT_TRUE(removal.removed);
  EXPECT_FALSE(removal.folderKept);
  EXPECT_FALSE(base::folderExists(path(u"B")));
  EXPECT_EQ(names(t), (Names{u"yorozu", u"A", u"C"}));
  EXPECT_EQ(holderFile(), std::string("A\r\nC\r\n"));

  // With B gone, C has moved up to index 2, so the same index now removes C.
  removal = t.remove(2);
  EXPECT_TRUE(removal.removed);
  EXPECT_TRUE(removal.folderKept);
  EXPECT_FALSE(base::fileExists(path(u"C/0731.txt")));
  EXPECT_EQ(base::readBytes(path(u"C/memo.dat")), std::string("keep"));
  EXPECT_TRUE(base::folderExists(path(u"C/kakeibo")));
  EXPECT_EQ(names(t), (Names{u"yorozu", u"A"}));

  EXPECT_FALSE(t.remove(0).removed);
  EXPECT_EQ(names(t), (Names{u"yorozu", u"A"}));
}

}  // namespace
}  // namespace app::core
