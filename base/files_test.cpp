/*
 * Runs the file functions against real files, each test inside a temporary folder that the fixture
 * makes before it and removes after it. A test usually writes through one function and checks
 * through another: readBytes pins the exact bytes on disk, readLines the text they decode to. The
 * expected code page bytes are Shift-JIS, so they hold where the ANSI conversion uses that
 * encoding. Tests share no files, since the folder name carries the test's name.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ansi_codec.h"
#include "base/text.h"

namespace base {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("dayleaf_files_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed may be the same in two runs, so a folder left by an interrupted run can still be
    // here; old files would upset tests that count entries or expect a missing file.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // `name` may hold slashes ("a/b/c") for nested paths; nothing is created here.
  std::u16string path(const char* name) { return fromPath(dir_ / name); }
  std::filesystem::path dir_;
};

TEST_F(FilesTest, CodePageRoundTripAndShiftJisBytes) {
  // The second byte of 予 is 5C, the ASCII backslash, so code that looks at single bytes would take
  // half a character for a separator.
  EXPECT_EQ(utf16ToAnsi(u"予定"), std::string("\x97\x5C\x92\xE8"));
  EXPECT_EQ(ansiToUtf16("\x97\x5C\x92\xE8"), u"予定");
  EXPECT_EQ(ansiToUtf16("\xB1"), u"ｱ");  // half-width katakana
  // This character is a surrogate pair with no place in the code page; the conversion reports that
  // as no value instead of putting a substitute.
  EXPECT_FALSE(utf16ToAnsi(u"𠮷").has_value());
  EXPECT_EQ(ansiToUtf16("a\x81"), u"a\uFFFD");  // truncated double byte
}

TEST_F(FilesTest, WriteLinesUsesCrLfAndCodePage) {
  ASSERT_TRUE(writeLines(path("a.txt"), {u"予定", u"def"}));
  EXPECT_EQ(readBytes(path("a.txt")), std::string("\x97\x5C\x92\xE8\r\ndef\r\n"));
  // No lines give an empty file, not a lone CR LF. Comparing with an empty string also proves that
  // the file exists, as a missing one would read as nullopt.
  ASSERT_TRUE(writeLines(path("a.txt"), {}));
  EXPECT_EQ(readBytes(path("a.txt")), std::string());
}

TEST_F(FilesTest, AFolderIsNoFileToRead) {
  std::filesystem::create_directories(dir_ / "folder.txt");
  // On Linux a folder can be opened for reading and the failure comes at the first read, so a
  // successful open is not proof of a file.
  EXPECT_EQ(readBytes(path("folder.txt")), std::nullopt);
  EXPECT_EQ(readLines(path("folder.txt")), std::nullopt);
}

TEST_F(FilesTest, ReadLinesAcceptsMissingFinalLineEndAndLf) {
  ASSERT_TRUE(replaceFile(path("b.txt"), "abc\r\ndef"));
  EXPECT_EQ(readLines(path("b.txt")), (std::vector<std::u16string>{u"abc", u"def"}));
  ASSERT_TRUE(replaceFile(path("b.txt"), "x\ny\n"));
  EXPECT_EQ(readLines(path("b.txt")), (std::vector<std::u16string>{u"x", u"y"}));
  EXPECT_FALSE(readLines(path("missing.txt")).has_value());
}

TEST_F(FilesTest, TextOutsideTheCodePageIsKeptAsUtf8) {
  // One character outside the code page turns the whole file to UTF-8, including the second line,
  // which would have fitted.
  ASSERT_TRUE(writeLines(path("c.txt"), {u"𠮷野家", u"予定"}));
  const auto bytes = readBytes(path("c.txt"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->substr(0, 3), "\xEF\xBB\xBF");
  // The mark must not show up as a character at the start of the first line.
  EXPECT_EQ(readLines(path("c.txt")), (std::vector<std::u16string>{u"𠮷野家", u"予定"}));
}

TEST_F(FilesTest, AppendCreatesKeepsAndSwitchesToUtf8WhenNeeded) {
  ASSERT_TRUE(appendLine(path("d.txt"), u"一"));
  ASSERT_TRUE(appendLine(path("d.txt"), u"二"));
  EXPECT_EQ(readBytes(path("d.txt")), std::string("\x88\xEA\r\n\x93\xF1\r\n"));
  // The file so far is in the code page and the new line cannot be, so the old lines have to be
  // encoded again; their old bytes behind a byte-order mark would decode to something else.
  ASSERT_TRUE(appendLine(path("d.txt"), u"𠮷"));
  EXPECT_EQ(readLines(path("d.txt")), (std::vector<std::u16string>{u"一", u"二", u"𠮷"}));
}

TEST_F(FilesTest, AppendAfterALastLineWithoutLineEndStartsANewLine) {
  ASSERT_TRUE(replaceFile(path("e.txt"), "abc"));
  ASSERT_TRUE(appendLine(path("e.txt"), u"def"));
  EXPECT_EQ(readBytes(path("e.txt")), std::string("abc\r\ndef\r\n"));
  // A file with nothing but the mark has no last line to end, so the appended line comes first,
  // with no empty line before it.
  ASSERT_TRUE(replaceFile(path("f.txt"), "\xEF\xBB\xBF"));
  ASSERT_TRUE(appendLine(path("f.txt"), u"予定"));
  EXPECT_EQ(readLines(path("f.txt")), (std::vector<std::u16string>{u"予定"}));
}

TEST_F(FilesTest, AppendToAUtf8FileKeepsItUtf8) {
  ASSERT_TRUE(writeLines(path("u.txt"), {u"𠮷"}));
  // 予定 would fit the code page, but the encoding follows the file: code page bytes after a UTF-8
  // mark would be misread.
  ASSERT_TRUE(appendLine(path("u.txt"), u"予定"));
  EXPECT_EQ(readBytes(path("u.txt")), std::string("\xEF\xBB\xBF\xF0\xA0\xAE\xB7\r\n"
                                                  "\xE4\xBA\x88\xE5\xAE\x9A\r\n"));
  EXPECT_EQ(readLines(path("u.txt")), (std::vector<std::u16string>{u"𠮷", u"予定"}));
}

TEST_F(FilesTest, AppendedLinesStartOnALineOfTheirOwn) {
  ASSERT_TRUE(replaceFile(path("e.txt"), "a,b"));  // edited by hand: no last line end
  ASSERT_TRUE(appendText(path("e.txt"), u"c\r\nd\r\n"));
  EXPECT_EQ(readBytes(path("e.txt")), std::string("a,b\r\nc\r\nd\r\n"));
  // An empty file has no unfinished line, so no CR LF is put in front.
  ASSERT_TRUE(replaceFile(path("f.txt"), ""));
  ASSERT_TRUE(appendText(path("f.txt"), u"c\r\n"));
  EXPECT_EQ(readBytes(path("f.txt")), std::string("c\r\n"));
}

TEST_F(FilesTest, AFileHoldsTextWhenItHoldsMoreThanAByteOrderMark) {
  // A line end alone counts as text. "two.txt" holds two of the mark's three bytes, which is no
  // mark, so they count as text too.
  struct Case {
    const char* name;
    std::string bytes;
    bool holdsText;
  } cases[] = {
      {"empty.txt", "", false},
      {"bom.txt", "\xEF\xBB\xBF", false},
      {"bom_line.txt", "\xEF\xBB\xBF\r\n", true},
      {"line.txt", "\r\n", true},
      {"a.txt", "a", true},
      {"two.txt", "\xEF\xBB", true},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(replaceFile(path(c.name), c.bytes));
    EXPECT_EQ(fileHoldsText(path(c.name)), c.holdsText) << c.name;
  }
  EXPECT_FALSE(fileHoldsText(path("missing.txt")));
  EXPECT_FALSE(fileHoldsText(fromPath(dir_)));  // a folder
}

TEST_F(FilesTest, FailedReplaceLeavesTheOldFile) {
  ASSERT_TRUE(writeLines(path("e.txt"), {u"old"}));
  // The parent folder is missing, and writing does not create it.
  EXPECT_FALSE(writeLines(path("no_such_folder/e.txt"), {u"new"}));
  // A folder in the way of the target cannot be replaced by a file.
  std::filesystem::create_directory(dir_ / "sub");
  EXPECT_FALSE(writeLines(path("sub"), {u"x"}));
  EXPECT_TRUE(folderExists(path("sub")));
  EXPECT_EQ(readLines(path("e.txt")), (std::vector<std::u16string>{u"old"}));
  // The two entries are "e.txt" and "sub"; a temporary file left by a failed replace would be a
  // third.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);  // no temp left
}

TEST_F(FilesTest, Int16RecordsAreLittleEndianAndShortFilesGiveWhatTheyHold) {
  ASSERT_TRUE(writeInt16Records(path("o.dat"), {0, 1, -2, 258}));
  // The length 8 is given because the literal holds zero bytes and would otherwise end at the
  // first. -2 is FFFE, stored as FE FF; 258 is 0102, stored as 02 01.
  EXPECT_EQ(readBytes(path("o.dat")), std::string("\0\0\1\0\xFE\xFF\x02\x01", 8));
  EXPECT_EQ(readInt16Records(path("o.dat"), 16), (std::vector<int16_t>{0, 1, -2, 258}));
  // Three bytes are one whole record and half of another; the half is dropped, not padded.
  ASSERT_TRUE(replaceFile(path("o.dat"), std::string("\1\0\1", 3)));
  EXPECT_EQ(readInt16Records(path("o.dat"), 16), (std::vector<int16_t>{1}));
}

TEST_F(FilesTest, MakeFolderMakesItsParentsAndFailsWhereAFileStands) {
  EXPECT_TRUE(makeFolder(path("a/b/c")));
  EXPECT_TRUE(folderExists(path("a/b/c")));
  EXPECT_TRUE(makeFolder(path("a/b/c")));  // already there
  ASSERT_TRUE(writeLines(path("file"), {u"x"}));
  // The path exists afterwards, but as a file, so existence alone must not count as success.
  EXPECT_FALSE(makeFolder(path("file")));
  EXPECT_FALSE(makeFolder(path("file/sub")));
}

TEST_F(FilesTest, RemoveFileTouchesOnlyRegularFiles) {
  std::filesystem::create_directory(dir_ / "folder");
  // std::filesystem::remove would delete an empty folder as well, so the kind of entry has to be
  // checked first.
  EXPECT_FALSE(removeFile(path("folder")));
  EXPECT_TRUE(folderExists(path("folder")));
  ASSERT_TRUE(writeLines(path("f.txt"), {u"x"}));
  EXPECT_TRUE(removeFile(path("f.txt")));
  EXPECT_FALSE(fileExists(path("f.txt")));
}

TEST_F(FilesTest, FoldersAreRenamedListedAndRemovedOnlyWhenEmpty) {
  ASSERT_TRUE(makeFolder(path("old/sub")));
  ASSERT_TRUE(writeLines(path("old/a.txt"), {u"x"}));
  ASSERT_TRUE(makeFolder(path("taken")));
  // "taken" is empty on purpose: a POSIX rename may replace an empty folder, so the refusal needs
  // a check of its own.
  EXPECT_FALSE(renameFolder(path("old"), path("taken")));
  EXPECT_FALSE(renameFolder(path("missing"), path("new")));
  ASSERT_TRUE(renameFolder(path("old"), path("new")));
  EXPECT_TRUE(fileExists(path("new/a.txt")));
  EXPECT_EQ(fileNamesIn(path("new")), std::vector<std::u16string>{u"a.txt"});  // not "sub"
  EXPECT_TRUE(fileNamesIn(path("missing")).empty());

  // "new" still holds "a.txt" and "sub". Both have to go, in the steps below, before the folder
  // itself can be removed.
  EXPECT_FALSE(removeEmptyFolder(path("new")));
  EXPECT_TRUE(folderExists(path("new")));
  EXPECT_TRUE(removeEmptyFolder(path("new/sub")));
  EXPECT_TRUE(removeFile(path("new/a.txt")));
  EXPECT_TRUE(removeEmptyFolder(path("new")));
  EXPECT_FALSE(folderExists(path("new")));
  // The result tells whether the folder is gone, not whether this call removed it.
  EXPECT_TRUE(removeEmptyFolder(path("new")));  // already gone
  ASSERT_TRUE(writeLines(path("f"), {u"x"}));
  EXPECT_FALSE(removeEmptyFolder(path("f")));  // a file is no folder
}

}  // namespace
}  // namespace base
