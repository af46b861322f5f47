// Replacing and appending: the new bytes are on the disk before they take the
// old file's place, and a failure at any step leaves the old file as it was.
#include "base/disk_flush.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/testing/file_size_limit.h"
#include "base/testing/unreadable_file.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// The system's flush, noting what the disk holds as it is called; it can be
// told to fail, as the system's does on a failing disk.
class WatchedFlush final : public DiskFlush {
 public:
  bool flush(int descriptor, const fs::path& path) override {
    ++calls;
    // Reads the file back through its path, so it sees what has left the C runtime's buffer. A
    // flush called before fflush would show up here as missing bytes.
    flushedBytes = readBytes(fromPath(path)).value_or("(unreadable)");
    // `target` is the file being replaced, while `path` is the temporary one beside it. Old
    // content here proves that the rename has not happened yet.
    targetAtFlush = readBytes(target).value_or("(missing)");
    // The real flush runs first, so even a test that asks for failure goes through the system
    // call.
    return systemDiskFlush().flush(descriptor, path) && !fail;
  }
  bool flushFolder(const fs::path& folder) override {
    ++folderFlushes;
    // By this time the rename must be done, so the target should already hold the new bytes.
    targetAtFolderFlush = readBytes(target).value_or("(missing)");
    return systemDiskFlush().flushFolder(folder);
  }
  int folderFlushes = 0;
  std::string targetAtFolderFlush;
  // Has to be set before the first flush; the fixture does it in SetUp.
  std::u16string target;
  bool fail = false;
  int calls = 0;
  std::string flushedBytes;
  std::string targetAtFlush;
};

class DiskFlushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The seed and the test's name keep the folders of different tests apart.
    dir_ = fs::temp_directory_path() /
           ("dayleaf_flush_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run may have left, since the tests count the files in the folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = fromPath(dir_ / "notes.txt");
    watched_.target = file_;
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Counts all entries, so a result of 1 means that no temporary file stayed beside the target.
  size_t filesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
  std::u16string file_;
  WatchedFlush watched_;
};

TEST_F(DiskFlushTest, TheWholeNewFileIsFlushedBeforeItReplacesTheOld) {
  ASSERT_TRUE(replaceFile(file_, "old\r\n"));
  // Put in place after the old file is written, so the counts below belong to the second
  // replacement alone.
  ScopedDiskFlush scoped(watched_);
  ASSERT_TRUE(replaceFile(file_, "new text\r\n"));
  EXPECT_EQ(watched_.calls, 1);
  EXPECT_EQ(watched_.flushedBytes, "new text\r\n");
  EXPECT_EQ(watched_.targetAtFlush, "old\r\n") << "not yet renamed";
  EXPECT_EQ(watched_.folderFlushes, 1);
  EXPECT_EQ(watched_.targetAtFolderFlush, "new text\r\n") << "the folder flushed after the rename";
  EXPECT_EQ(readBytes(file_), "new text\r\n");
}

// writeLines and appendLine both end in replaceFile, so one refused flush has to stop all three.
// The temporary file must be gone as well.
TEST_F(DiskFlushTest, AFailedFlushLeavesTheOldFileAndNoTemporaryOne) {
  ASSERT_TRUE(replaceFile(file_, "old\r\n"));
  watched_.fail = true;
  ScopedDiskFlush scoped(watched_);
  EXPECT_FALSE(replaceFile(file_, "new\r\n"));
  EXPECT_FALSE(writeLines(file_, {u"new"}));
  EXPECT_FALSE(appendLine(file_, u"added"));
  EXPECT_EQ(readBytes(file_), "old\r\n");
  EXPECT_EQ(filesInFolder(), 1u);
}

// An append writes the old and the new content together into a temporary file, so running out of
// room spoils that copy and not the list itself.
TEST_F(DiskFlushTest, AnAppendCutShortByAFullDiskLeavesTheFileAsItWas) {
  file_ = fromPath(dir_ / "list.dat");
  const std::string before = "first,line\r\n";
  ASSERT_TRUE(replaceFile(file_, before));
  {
    // The old content is 12 bytes, which makes the limit 20, while the complete new file needs 12
    // + 25 = 37.
    testing::FileSizeLimit nearlyFull(before.size() + 8);
    EXPECT_FALSE(appendText(file_, u"second,line\r\nthird,line\r\n"));
  }
  EXPECT_EQ(readBytes(file_), before);
  EXPECT_EQ(filesInFolder(), 1u);
}

// Taking an unreadable file for an empty one would replace its content with the new line alone.
// The append has to give up before it writes.
TEST_F(DiskFlushTest, AnAppendToAFileThatCannotBeReadWritesNothing) {
  file_ = fromPath(dir_ / "list.dat");
  ASSERT_TRUE(replaceFile(file_, "kept\r\n"));
  {
    // Writing stays permitted, so it is the failed read that must stop the append.
    const auto unreadable =
        testing::UnreadableFile::make(dir_ / "list.dat", fs::perms::owner_write);
    if (!unreadable) GTEST_SKIP() << "no file can be made unreadable here";
    EXPECT_FALSE(appendLine(file_, u"new"));
  }
  EXPECT_EQ(readBytes(file_), "kept\r\n");
}

}  // namespace
}  // namespace base
