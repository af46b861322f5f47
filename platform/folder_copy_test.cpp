/*
 * Runs real folder copies in a temporary tree and judges them by the files and the log they leave
 * behind. The fixture builds a fresh source for each test, copyInto describes a copy of it, and
 * runToEnd starts that copy and polls until it has finished. Tests change single fields of the
 * description before running it, for example to add a date or a viewer.
 */
#include "platform/folder_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/files.h"
#include "base/text.h"
#include "platform/background_task.h"
#include "platform/file_times.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class FolderCopyTest : public ::testing::Test {
 protected:
  FolderCopyTest() {
    fs::remove_all(root_);
    fs::create_directories(source / "sub");
    fs::create_directories(source / "empty");
    write(source / "a.txt", "a");
    write(source / "sub" / "b.txt", "b");
    write(source / "old.txt", "old");
    // The stamp is one minute before 2001-07-31, the date a test later passes as changedSince, so
    // it probes the edge of that day. The other files carry the current time and count as changed.
    EXPECT_TRUE(setFileLastWriteTime(base::fromPath(source / "old.txt"),
                                     {base::makeDate(2001, 7, 30), 23, 59, 0}));
  }
  ~FolderCopyTest() override { fs::remove_all(root_); }

  static void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
  // The placeholder text keeps a missing file from passing as an empty one.
  static std::string read(const fs::path& file) {
    return base::readBytes(base::fromPath(file)).value_or("<missing>");
  }

  FolderCopy copyInto(const fs::path& destination) const {
    FolderCopy copy;
    copy.batchFile = base::fromPath(root_ / "sback.bat");
    copy.source = base::fromPath(source);
    copy.destination = base::fromPath(destination);
    copy.log = base::fromPath(root_ / "copylog.dat");
    // No such program exists, so a copy described this way also has to finish when its log cannot
    // be shown.
    copy.viewer = base::fromPath(root_ / "no viewer");
    return copy;
  }
  static void runToEnd(const FolderCopy& copy) {
    const auto running = startFolderCopy(copy, WindowShow::Normal);
    ASSERT_NE(running, nullptr);
    // Waits at most 1000 times 10 ms, about ten seconds, so a copy that hangs fails the test
    // instead of blocking it.
    for (int i = 0; i < 1000 && !running->finished(); ++i) sleepMilliseconds(10);
    ASSERT_TRUE(running->finished());
  }

  // One folder per test: ctest runs them side by side.
  fs::path root_ =
      fs::temp_directory_path() / (std::string("dayleaf_folder_copy_") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Must stay below root_: members are initialised in declaration order, and this one is built
  // from it. The space in the name makes the copy cope with paths that need quoting.
  fs::path source = root_ / "app folder";
};

TEST_F(FolderCopyTest, CopiesEverythingOrWhatChangedSinceTheDateAndLogsEachFile) {
  const fs::path everything = root_ / "backup one";
  runToEnd(copyInto(everything));
  EXPECT_EQ(read(everything / "a.txt"), "a");
  EXPECT_EQ(read(everything / "sub" / "b.txt"), "b");
  EXPECT_EQ(read(everything / "old.txt"), "old");
  EXPECT_TRUE(fs::is_directory(everything / "empty"));
  const std::string log = read(root_ / "copylog.dat");
  EXPECT_NE(log.find(base::toUtf8(base::fromPath(source / "sub" / "b.txt")) + " -> " +
                     base::toUtf8(base::fromPath(everything / "sub" / "b.txt")) + "\r\n"),
            std::string::npos)
      << log;
  // The three are a.txt, sub/b.txt and old.txt; the empty folder is created but not counted. With
  // the date set, old.txt drops out and the count becomes 2.
  EXPECT_NE(log.find("3 File(s) copied\r\n"), std::string::npos) << log;

  const fs::path recent = root_ / "backup two";
  FolderCopy sinceDate = copyInto(recent);
  sinceDate.changedSince = base::makeDate(2001, 7, 31);
  runToEnd(sinceDate);
  EXPECT_EQ(read(recent / "a.txt"), "a");
  EXPECT_FALSE(fs::exists(recent / "old.txt"));
  EXPECT_NE(read(root_ / "copylog.dat").find("2 File(s) copied"), std::string::npos);
}

TEST_F(FolderCopyTest, TheViewerShowsTheLogAndACopyInsideItsSourceEnds) {
  const fs::path viewer = root_ / "kirokumi";
  write(viewer, "#!/bin/sh\ncp \"$1\" \"$1.seen\"\n");
  fs::permissions(viewer, fs::perms::owner_all);
  // The destination lies inside the source, so a copy that walked into its own output would nest
  // backup within backup.
  FolderCopy copy = copyInto(source / "backup");
  copy.viewer = base::fromPath(viewer);
  runToEnd(copy);
  EXPECT_EQ(read(source / "backup" / "a.txt"), "a");
  EXPECT_FALSE(fs::exists(source / "backup" / "backup"));
  EXPECT_EQ(read(root_ / "copylog.dat.seen"), read(root_ / "copylog.dat"));
}

TEST_F(FolderCopyTest, AMissingSourceIsNotStarted) {
  FolderCopy copy = copyInto(root_ / "backup");
  copy.source = base::fromPath(root_ / "no such folder");
  EXPECT_EQ(startFolderCopy(copy, WindowShow::Normal), nullptr);
}

}  // namespace
}  // namespace platform
