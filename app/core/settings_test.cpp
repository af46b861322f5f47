/*
 * Checks the option flags, the one-line number files and the delete list against real files. The
 * fixture gives each test a directory of its own, named after the test, under the system's
 * temporary directory. The tests write raw bytes there and then look at what the readers return
 * and what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/option_flags.h"
#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::core {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("dayleaf_settings_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left files here, and the test of the missing option file
    // needs an empty directory.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~SettingsTest() override { std::filesystem::remove_all(dir_); }
  std::u16string path(const char* name) { return base::fromPath(dir_ / name); }
  // ASSERT_TRUE returns from this helper only: a failed write fails the test, yet the test body
  // goes on.
  void write(const char* name, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(path(name), bytes));
  }
  std::filesystem::path dir_;
};

TEST_F(SettingsTest, MissingOptionFileIsCreatedWithTheDefaults) {
  OptionFlags flags;
  ASSERT_TRUE(flags.loadOrCreate(path("option.dat")));
  // Sixteen records of two bytes, low byte first: flag n starts at byte (n - 1) * 2, so flag 6 is
  // at byte 10.
  std::string expected(32, '\0');
  expected[2] = 1;   // flag 2
  expected[10] = 1;  // flag 6
  EXPECT_EQ(base::readBytes(path("option.dat")), expected);
  EXPECT_TRUE(flags.on(Flag::SpeakOnFocus));
  EXPECT_FALSE(flags.on(Flag::AutoSave));
}

TEST_F(SettingsTest, ShortOrDamagedOptionFileKeepsWhatItHoldsAndIsNotRewritten) {
  // The length is given because the bytes contain zeros, at which a plain literal would end.
  const std::string bytes("\x01\x00\x00\x00\x07\x00\x01", 7);  // 3 records and a half
  write("option.dat", bytes);
  OptionFlags flags;
  ASSERT_TRUE(flags.loadOrCreate(path("option.dat")));
  EXPECT_TRUE(flags.on(Flag::WriteDateIntoSchedule));
  EXPECT_FALSE(flags.on(Flag::ExitAfterStartOption));  // stored 0 wins over the default
  EXPECT_EQ(flags.record(3), 1);                        // junk value counts as on
  EXPECT_TRUE(flags.on(Flag::SpeakOnFocus));            // missing: default
  EXPECT_EQ(base::readBytes(path("option.dat")), bytes);
}

TEST_F(SettingsTest, OneLineNumberFiles) {
  struct Case {
    std::string content;
    int autosave;
    int hour;
  } cases[] = {{"20.7\r\n", 20, 20}, {"abc", 30, 5}, {"", 30, 5},    {"07\r\n", 7, 7},
               {"99999999", 30, 5},  {"-3", -3, 5},  {"23", 23, 23}, {"24", 24, 5}};
  // -3 fits int16_t, so the autosave reader returns it, while the hour reader turns it into 5.
  for (const auto& c : cases) {
    write("n.dat", c.content);
    EXPECT_EQ(readAutoSaveSeconds(path("n.dat")), c.autosave) << c.content;
    EXPECT_EQ(readStartHour(path("n.dat")), c.hour) << c.content;
  }
  EXPECT_EQ(readAutoSaveSeconds(path("missing.dat")), 30);
  EXPECT_EQ(readStartHour(path("missing.dat")), 5);
  EXPECT_EQ(readReadWait(path("missing.dat")), 55000);
  write("r.dat", "1500\r\n");
  EXPECT_EQ(readReadWait(path("r.dat")), 1500);
  write("r.dat", "0\r\n");
  EXPECT_EQ(readReadWait(path("r.dat")), 55000) << "a wait below 1 ms is the default";
}

TEST_F(SettingsTest, DeleteListRemovesOnlyTheRegularFilesItNames) {
  write("old.txt", "x");
  write("keep.txt", "x");
  std::filesystem::create_directories(dir_ / "folder");
  write("folder/inner.txt", "x");
  // One deletable file among an empty line, a folder, a pattern that would match keep.txt and a
  // missing file, hence the count of 1.
  const std::string list = base::toUtf8(path("old.txt")) + "\r\n\r\n" +
                           base::toUtf8(path("folder")) + "\r\n" +
                           base::toUtf8(path("*.txt")) + "\r\n" +
                           base::toUtf8(path("missing.txt")) + "\r\n";
  write("delete.dat", list);
  EXPECT_EQ(runDeleteList(path("delete.dat")), 1);
  EXPECT_FALSE(base::fileExists(path("old.txt")));
  EXPECT_TRUE(base::fileExists(path("keep.txt")));
  EXPECT_TRUE(base::fileExists(path("folder/inner.txt")));
  EXPECT_TRUE(base::fileExists(path("delete.dat")));
}

}  // namespace
}  // namespace app::core
