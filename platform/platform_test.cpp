/*
 * Exercises several platform services against the real system: the single-instance lock, program
 * starting and the speech log. Outcomes are observed from outside, through returned pointers and
 * files that appear in the temporary folder. Each test that uses a file removes it first, so
 * leftovers from an earlier run cannot decide the result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "platform/programs.h"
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
  // The instance for the other folder is a temporary and is released at the end of this statement,
  // while first still holds its own.
  EXPECT_NE(SingleInstance::acquire(u"/tmp/dayleaf-test-folder-b"), nullptr);
  first.reset();
  EXPECT_NE(SingleInstance::acquire(u"/tmp/dayleaf-test-folder-a"), nullptr);
}

TEST(Shell, AStartedProgramRunsOnItsOwnAndAMissingOneIsReported) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf shell test 'file'";
  std::filesystem::remove(path);
  ASSERT_TRUE(startMinimized(u"touch", base::fromPath(path)));
  // startMinimized returns no handle to wait on, so the test polls for the file itself, for about
  // five seconds at most.
  for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i) usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(path)) << "the argument reaches the program unchanged";
  std::filesystem::remove(path);
  EXPECT_FALSE(startMinimized(u"dayleaf-no-such-program", u"x"));
}

TEST(Programs, AWatchedCommandLineGetsItsQuotedFileAndAMissingProgramIsReportedAtOnce) {
  // The spaces, apostrophes and $x would be split, stripped or expanded by a shell if
  // quotedArgument let them through bare.
  const auto path = std::filesystem::temp_directory_path() / "dayleaf programs test 'file' $x";
  std::filesystem::remove(path);
  auto programs = systemPrograms();
  auto touch =
      programs->startWatched(u"touch " + quotedArgument(base::fromPath(path)), WindowShow::Normal);
  ASSERT_NE(touch, nullptr);
  for (int i = 0; i < 500 && !touch->finished(); ++i) usleep(10000);
  ASSERT_TRUE(touch->finished());
  EXPECT_TRUE(std::filesystem::exists(path)) << "the quoted path names only the file";
  std::filesystem::remove(path);

  EXPECT_EQ(programs->startWatched(u"dayleaf-no-such-program x", WindowShow::Normal), nullptr);
  EXPECT_FALSE(programs->start(u"dayleaf-no-such-program x", WindowShow::Minimized));
}

TEST(SpeechLog, EnvironmentVariableSendsEveryCallToTheFile) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf_speech_log_test.txt";
  std::filesystem::remove(path);
  // The variable has to be set before the engine and the library are created. It is cleared again
  // before the calls, which are still expected in the file, so the choice to log is made at
  // creation.
  setenv("DAYLEAF_SPEECH_LOG", path.c_str(), 1);
  auto engine = withSpeechLog(createScreenReaderEngine());
  auto library = loadSpeechUserLibrary();
  unsetenv("DAYLEAF_SPEECH_LOG");
  ASSERT_NE(engine, nullptr);
  engine->cancel();
  // The line break inside the text is expected in the log as a backslash and an n, which keeps
  // each call on one line.
  engine->go(u"2024年 1月 1日 月曜日\r\n予定");
  engine->go(u"");
  library->resetVoice();
  // The engine and the library are still alive here, so their entries must reach the file without
  // waiting for destruction.
  std::ifstream in(path);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all, "Cancel\nGo: 2024年 1月 1日 月曜日\\n予定\nGo: \nPCTKVRESET\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
