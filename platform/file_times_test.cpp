/*
 * Checks on a real temporary file that setting the last-write time fails while the file is missing
 * and, once it exists, changes that stamp alone.
 */
#include "platform/file_times.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "base/files.h"

namespace platform {
namespace {

TEST(FileTimes, TheLastWriteTimeReadsBackAsSetAndNothingElseChanges) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf file times test";
  const std::u16string name = base::fromPath(path);
  // A file left by an interrupted run would make the missing-file checks below fail.
  std::filesystem::remove(path);
  const LocalTime stamp{base::makeDate(2001, 7, 31), 5, 10, 42};
  EXPECT_FALSE(setFileLastWriteTime(name, stamp));
  EXPECT_FALSE(std::filesystem::exists(path)) << "a missing file is not created";
  EXPECT_FALSE(fileLastWriteTime(name));

  std::ofstream(path) << "x";
  // Taken after the write and before the stamp is set, so the later comparison covers only what
  // setFileLastWriteTime did.
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  ASSERT_TRUE(setFileLastWriteTime(name, stamp));
  const auto read = fileLastWriteTime(name);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->date, stamp.date);
  EXPECT_EQ(std::tuple(read->hour, read->minute, read->second), std::tuple(5, 10, 42));
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec) << "the access time stays";
  EXPECT_EQ(after.st_size, 1) << "the content stays";
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
