/*
 * Drives the birthday window through the main window's menu on a test host. A case writes
 * joshiana.dat or leaves it out, starts the program with the selected date as second argument,
 * then clicks the menu item. Checks on the open window sit in a script queued before the click.
 */
#include "app/lore/birthday_list_form.h"

#include <gtest/gtest.h>

#include "app/lore/lore_window_fixture.h"

namespace app::lore {
namespace {

using base::makeDate;

class BirthdayListFormTest : public testing::LoreWindowTest {
 protected:
  void writeList(const std::u16string& text) {
    ASSERT_TRUE(base::writeText(appPath("joshiana.dat"), text));
  }
};

TEST_F(BirthdayListFormTest, MenuItemShowsOnlyWithTheDataFile) {
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 1));
  EXPECT_FALSE(form->menu.announcerOfTheMonth.visible());
  EXPECT_FALSE(host.clickMenu(form->menu.announcerOfTheMonth));
  EXPECT_TRUE(host.modalForms.empty());
}

TEST_F(BirthdayListFormTest, ListsTheMonthsBirthdaysWithTheirAges) {
  writeList(u"山田花子,1980/04/12\r\n佐藤恵,1975/05/03\r\n鈴木愛,1999/4/1,局アナ\r\n");
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 20));
  host.modalScripts.push_back([&](ui::Form& shown) {
    auto& list = dynamic_cast<BirthdayListForm&>(shown);
    EXPECT_EQ(list.caption(), u"今月の女子アナ");
    // The May birth is left out, the field after the date is ignored, and the ages are plain year
    // differences: 2024 - 1980 = 44, 2024 - 1999 = 25.
    EXPECT_EQ(base::toUtf8(list.birthdayList.text()),
              "4月\r\n山田花子　1980年4月12日（44歳）\r\n鈴木愛　1999年4月1日（25歳）\r\n");
    EXPECT_TRUE(list.birthdayList.readOnly());
    EXPECT_TRUE(list.birthdayList.multiLine);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(list));
  });
  ASSERT_TRUE(form->menu.announcerOfTheMonth.visible());
  EXPECT_TRUE(host.clickMenu(form->menu.announcerOfTheMonth));
  // An empty queue proves that the script ran; otherwise its expectations could be skipped
  // unnoticed.
  EXPECT_TRUE(host.modalScripts.empty());
}

TEST_F(BirthdayListFormTest, FileGoneSinceStartIsReported) {
  writeList(u"山田花子,1980/04/12\r\n");
  startOn(makeDate(2024, 3, 5), makeDate(2024, 4, 20));
  // The file goes only after the start, so the menu item can still be clicked and load() takes its
  // missing-file branch.
  std::filesystem::remove(folder_ / "joshiana.dat");
  EXPECT_TRUE(host.clickMenu(form->menu.announcerOfTheMonth));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"データファイルが見つかりません");
  EXPECT_EQ(host.activeForm(), form.get());
}

}  // namespace
}  // namespace app::lore
