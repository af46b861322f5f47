#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "base/files.h"
#include "platform/file_times.h"
#include "platform/shell.h"
#include "platform/single_instance.h"
#include "platform/speech_engine.h"
#include "platform/speech_log.h"

namespace platform {
namespace {

TEST(SingleInstance, SecondCopyForTheSameFolderIsRefusedUntilTheFirstEnds) {
  auto first = SingleInstance::acquire(u"/tmp/dayleaf-test-folder-a");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SingleInstance::acquire(u"/tmp/dayleaf-test-folder-a"), nullptr);
  EXPECT_NE(SingleInstance::acquire(u"/tmp/dayleaf-test-folder-b"), nullptr);
  first.reset();
  EXPECT_NE(SingleInstance::acquire(u"/tmp/dayleaf-test-folder-a"), nullptr);
}

TEST(Shell, AStartedProgramRunsOnItsOwnAndAMissingOneIsReported) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf shell test 'file'";
  std::filesystem::remove(path);
  ASSERT_TRUE(startMinimized(u"touch", base::fromPath(path)));
  for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i) usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(path)) << "the argument reaches the program unchanged";
  std::filesystem::remove(path);
  EXPECT_FALSE(startMinimized(u"dayleaf-no-such-program", u"x"));
}

TEST(FileTimes, TheLastWriteTimeReadsBackAsSetAndNothingElseChanges) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf file times test";
  const std::u16string name = base::fromPath(path);
  std::filesystem::remove(path);
  const LocalTime stamp{base::makeDate(2001, 7, 31), 5, 10, 42};
  EXPECT_FALSE(setFileLastWriteTime(name, stamp));
  EXPECT_FALSE(std::filesystem::exists(path)) << "a missing file is not created";
  EXPECT_FALSE(fileLastWriteTime(name));

  std::ofstream(path) << "x";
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

TEST(SpeechLog, EnvironmentVariableSendsEveryCallToTheFile) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf_speech_log_test.txt";
  std::filesystem::remove(path);
  setenv("DAYLEAF_SPEECH_LOG", path.c_str(), 1);
  auto engine = createSpeechEngine();
  auto library = loadSpeechUserLibrary();
  unsetenv("DAYLEAF_SPEECH_LOG");
  ASSERT_NE(engine, nullptr);
  engine->cancel();
  engine->go(u"2024年 1月 1日 月曜日\r\n予定");
  engine->go(u"");
  library->resetVoice();
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "Cancel\nGo: 2024年 1月 1日 月曜日\\n予定\nGo: \nPCTKVRESET\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
