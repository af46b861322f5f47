/*
 * Drives the window through the fixture's host: keys are pressed, prompts take queued answers, and
 * speech and messages are read back. Each test has the three data files installed, sets two dates
 * with startOn and opens the window by its key. The first date is today, the second the one the
 * calendar opens on. The expected texts are those of the installed files.
 */
#include "app/lore/birth_flower_form.h"

#include <gtest/gtest.h>

#include "app/lore/lore_window_fixture.h"

namespace app::lore {
namespace {

using base::makeDate;

const ui::KeyChord kOpenFlowers = ui::ctrl(ui::key::function(5));

class BirthFlowerFormTest : public testing::LoreWindowTest {
 protected:
  void SetUp() override {
    for (const char* name : {"bflower.dat", "mflower.dat", "bstone.dat"}) install(name);
  }
};

TEST_F(BirthFlowerFormTest, ShowsTheDaysFlowerTheMonthsFlowersAndStone) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 1));
  openWith<BirthFlowerForm>(kOpenFlowers, [&](BirthFlowerForm& f) {
    EXPECT_EQ(f.caption(), u"誕生花");
    EXPECT_EQ(host.focused(), &f.calendar);
    EXPECT_EQ(f.calendar.date(), makeDate(2024, 4, 1));
    EXPECT_EQ(f.birthFlower.field.text(), u"ヒトリシズカ\r\n静謐\r\n");
    EXPECT_EQ(f.monthFlowers.field.text(),
              u"サクラ\r\n花言葉\r\n精神の美\r\nほかの月花\r\nカスミソウ・ハナミズキ\r\n英名\r\n"
              u"Cherry blossom\r\n");
    EXPECT_EQ(f.birthStone.field.text(), u"ダイヤモンド（金剛石）\r\n清浄無垢・永遠の絆\r\n");

    // Tab reaches the first field, which speaks its label and text; Shift+Tab goes back, so that
    // the arrow key below moves the date.
    host.press(ui::key::kTab);
    EXPECT_EQ(lastSaid(), u"誕生花\r\nヒトリシズカ\r\n静謐\r\n");
    host.press(ui::shift(ui::key::kTab));
    host.press(ui::key::kLeft);  // the calendar's own key: 31 March
    EXPECT_EQ(f.birthFlower.field.text(), u"シバザクラ\r\n合意\r\n");
    // Crossing into March changes the stone as well, so the calendar's change refilled the month's
    // fields and not just the day's.
    EXPECT_EQ(f.birthStone.field.text().substr(0, 6), u"アクアマリン");
  });
}

TEST_F(BirthFlowerFormTest, EnterAsksForADateAndReadsIt) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 1));
  openWith<BirthFlowerForm>(kOpenFlowers, [&](BirthFlowerForm& f) {
    // Queued before the key, because the prompt takes its answer while Enter is being handled.
    host.inputs.push_back(u"20240229");
    host.press(ui::key::kReturn);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, u"日付を入力して下さい");
    EXPECT_EQ(f.calendar.date(), makeDate(2024, 2, 29));
    EXPECT_EQ(f.birthFlower.field.text(), u"アーモンド\r\n希望\r\n");
    EXPECT_EQ(lastSaid(), u"誕生花の 日付の選択 \r\r\n2024年  2月  29日 木曜日");

    host.inputs.push_back(u"20240305");  // today
    host.press(ui::key::kReturn);
    EXPECT_EQ(lastSaid(), u"誕生花の 日付の選択 \r\r\n2024年  3月  5日 火曜日 今日の日付");

    // Empties the record of speech, so the check below sees only what the rejected answers cause.
    said();
    // Seven characters, none and nine: each fails the length test. The std::nullopt after them is
    // a cancelled prompt.
    for (const char16_t* typed : {u"2024229", u"", u"202402290"}) {
      host.inputs.push_back(typed);
      host.press(ui::key::kReturn);
    }
    host.inputs.push_back(std::nullopt);
    host.press(ui::key::kReturn);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(said().empty());

    // Both have eight characters and so reach the date check: 2023 has no 29 February, and "ab" is
    // no month.
    for (const char16_t* typed : {u"20230229", u"2024ab01"}) {
      host.messages.clear();
      host.inputs.push_back(typed);
      host.press(ui::key::kReturn);
      ASSERT_EQ(host.messages.size(), 1u) << base::toUtf8(typed);
      EXPECT_EQ(host.messages[0].text, u"日付が不正です");
    }
    // Still the last accepted date: no rejected answer moved the calendar.
    EXPECT_EQ(f.calendar.date(), makeDate(2024, 3, 5));
  });
}

TEST_F(BirthFlowerFormTest, MissingFilesLeaveTheirFieldsEmpty) {
  std::filesystem::remove(folder_ / "bflower.dat");
  std::filesystem::remove(folder_ / "bstone.dat");
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 1));
  openWith<BirthFlowerForm>(kOpenFlowers, [&](BirthFlowerForm& f) {
    EXPECT_EQ(f.birthFlower.field.text(), u"");
    EXPECT_EQ(f.birthStone.field.text(), u"");
    // The files are read independently, so the one still there shows its text, and the missing
    // ones raise no message.
    EXPECT_EQ(f.monthFlowers.field.text().substr(0, 3), u"サクラ");
    EXPECT_TRUE(host.messages.empty());
  });
}

TEST_F(BirthFlowerFormTest, EscapeAndTheMenuClose) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 1));
  openWith<BirthFlowerForm>(kOpenFlowers, [&](BirthFlowerForm& f) {
    // Leaves the calendar first, to show that Esc closes the window from a field too.
    f.birthStone.field.focus();
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  // Opened a second time, as Esc has closed the first window.
  openWith<BirthFlowerForm>(kOpenFlowers, [&](BirthFlowerForm& f) {
    ASSERT_TRUE(host.clickMenu(f.menu.backToSchedule));
    EXPECT_FALSE(host.isOpen(f));
  });
}

}  // namespace
}  // namespace app::lore
