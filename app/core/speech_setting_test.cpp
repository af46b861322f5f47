/*
 * Checks how the speech setting is read from handwritten bytes, then that every choice survives
 * being written and read, and last the exact bytes of one written file.
 */
#include "app/core/speech_setting.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"

namespace app::core {
namespace {

using R = platform::SpeechRoute;

TEST(SpeechSetting, TheFileNamesTheRouteAndAnythingElseIsAutomatic) {
  const auto path = std::filesystem::temp_directory_path() / "dayleaf_yomiage_test.dat";
  const std::u16string file = base::fromPath(path);
  // An earlier run may have left the file, and the first check needs it missing.
  std::filesystem::remove(path);
  EXPECT_EQ(readSpeechSetting(file), R::Automatic) << "missing";

  struct Case {
    std::string bytes;
    R expected;
  } cases[] = {
      {"", R::Automatic},
      {"UI Automation\r\n", R::UiAutomation},
      {"SAPI 5", R::Sapi},                          // no line end
      {"  SAPI 5 \r\nUI Automation\r\n", R::Sapi},  // spaces around; only the first line counts
      {"sapi 5\r\n", R::Automatic},                 // not quite a label
      {"\r\nSAPI 5\r\n", R::Automatic},
      {std::string("\x82\xa0\xff\x00\x01", 5), R::Automatic},  // junk
      {"SAPI 5\n", R::Sapi},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(base::replaceFile(file, c.bytes));
    EXPECT_EQ(readSpeechSetting(file), c.expected) << c.bytes;
  }

  // Runs over the table itself, so a choice added there is tested without a change here.
  for (const SpeechRouteChoice& choice : kSpeechRouteChoices) {
    ASSERT_TRUE(writeSpeechSetting(file, choice.route));
    EXPECT_EQ(readSpeechSetting(file), choice.route) << "a written choice reads back";
  }
  // The round trip would also pass if writing and reading shared a wrong encoding; comparing the
  // bytes pins down what is on disk.
  ASSERT_TRUE(writeSpeechSetting(file, R::ScreenReaderObject));
  EXPECT_EQ(base::readBytes(file), base::encodeText(u"画面読み上げソフトの音声\r\n"))
      << "one line in the code page";
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace app::core
