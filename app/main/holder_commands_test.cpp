/*
 * Exercises holders through the main window: the list, the switch between folders, and the menu
 * commands that create, rename and delete. The fixture lays holder.dat and the folders on disk
 * before the form loads them; the tests then press keys, click menu items and queue answers for
 * message boxes in the order the questions come. Results are checked in the form, in the
 * application's current holder and folder, and in the files on disk. Index 0 of the list is
 * yorozu, so the names given to startWithHolders begin at 1.
 */
#include <gtest/gtest.h>

#include "app/core/immutable_file.h"
#include "app/main/holder_form.h"
#include "app/main/main_form_fixture.h"

namespace app::main::testing {
namespace {

using Names = std::vector<std::u16string>;

// Gives each holder a daily note whose text names the holder, so the daily pane's text tells which
// folder was read.
class HolderTest : public MainFormTest {
 protected:
  // Starts with the holder list switched on and these holders after
  // "yorozu", each folder holding its own daily note of 31 July 2001.
  void startWithHolders(std::initializer_list<const char16_t*> names) {
    std::u16string lines;
    for (const char16_t* name : names) {
      lines += name;
      lines += u"\r\n";
      std::filesystem::create_directories(folder_ / base::toPath(name));
      ASSERT_TRUE(
          base::writeText(holderNote(name, u"20010731.txt"), std::u16string(name) + u"の予定\r\n"));
    }
    // load() reads holder.dat during start(), so the file must be on disk before it.
    ASSERT_TRUE(base::writeText(appPath("holder.dat"), lines));
    writeNote(u"20010731.txt", u"yorozuの予定\r\n");
    setOptions({2, 6, 10});
    start();
    said();
  }
  // An empty `name` gives the folder itself with its trailing separator, the form holderFolder
  // has.
  std::u16string holderNote(const std::u16string& holder, const std::u16string& name) const {
    return base::fromPath(folder_ / base::toPath(holder)) + base::kPathSeparator + name;
  }
  // Opens the holder window from the menu item; `script` works it.
  void openHolderWindow(ui::MenuItem& item, std::function<void(HolderForm&)> script) {
    // Queued before the click, because showModal() runs inside it and the script has to close the
    // window.
    ui::headless::whenShown<HolderForm>(host, std::move(script));
    item.click();
  }
  // Types the name into the holder window and presses Enter.
  std::function<void(HolderForm&)> enter(std::u16string name) {
    // Takes `name` by value: the function runs later, when the window is shown.
    return [this, name](HolderForm& window) {
      window.nameBox.focus();
      host.type(name);
      host.press(ui::key::kReturn);
    };
  }
  std::vector<std::u16string> messageTexts() const {
    std::vector<std::u16string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(HolderTest, TheListShowsEveryHolderWithTheDefaultOneCurrent) {
  startWithHolders({u"A", u"B"});
  EXPECT_TRUE(form->holderList.visible());
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"A", u"B"}));
  EXPECT_EQ(form->holderList.selectedIndex(), 0);
  EXPECT_EQ(application->holderFolder, application->defaultHolderFolder());
  form->holderList.focus();
  EXPECT_EQ(said(), Names{u"ホルダの選択\r\nyorozu"});
}

// showHolderList() needs both the option and a start that is not timed; the option is on here, so
// the timed start alone hides the list.
TEST_F(HolderTest, ATimedStartHidesTheList) {
  setOptions({2, 6, 10});
  start(base::makeDate(2001, 7, 31), true);
  EXPECT_FALSE(form->holderList.visible());
  EXPECT_FALSE(form->holderList.enabled());
}

TEST_F(HolderTest, MovingInTheListSwitchesTheFolderOfEveryNote) {
  startWithHolders({u"A", u"B"});
  features.anniversaryText = [](const base::Date&) { return std::u16string(u"母さん\r\n"); };
  // An unsaved edit; with the save question off, the switch below drops it and loads A's note.
  form->dailyPane.setText(u"捨てられる編集");
  form->holderList.focus();
  said();

  host.press(ui::key::kDown);
  EXPECT_EQ(application->currentHolder(), 1u);
  EXPECT_EQ(application->holderFolder, holderNote(u"A", u""));
  EXPECT_EQ(form->dailyPane.text(), u"Aの予定\r\n");  // the edit was dropped
  EXPECT_FALSE(form->notes().anyChanged());
  EXPECT_FALSE(form->noticesBox.visible());  // notices belong to the default holder
  EXPECT_FALSE(form->noticesBox.enabled());
  EXPECT_EQ(said(), Names{});  // the switch itself says nothing

  host.press(ui::key::kEnd);
  EXPECT_EQ(application->currentHolder(), 2u);
  EXPECT_EQ(form->dailyPane.text(), u"Bの予定\r\n");
  // End on the last line lands on the current holder, which holderSelected() ignores, so nothing
  // is reloaded.
  host.press(ui::key::kEnd);  // no move, no switch
  EXPECT_EQ(application->currentHolder(), 2u);

  host.press(ui::key::kHome);
  EXPECT_EQ(application->currentHolder(), 0u);
  EXPECT_EQ(form->dailyPane.text(), u"yorozuの予定\r\n");
  EXPECT_TRUE(form->noticesBox.visible());
  EXPECT_EQ(form->noticesBox.text(), u"母さん\r\n");

  // F2 saves into the current holder's folder.
  host.press(ui::key::kDown);
  form->monthlyPane.focus();
  host.type(u"月末");
  host.press(ui::key::function(2));
  EXPECT_EQ(base::readBytes(holderNote(u"A", u"31.txt")), std::string("\x8C\x8E\x96\x96\r\n"));
  EXPECT_FALSE(note(u"31.txt"));
}

TEST_F(HolderTest, WithTheSaveQuestionOnASwitchAsksAndSavesInTheHolderLeft) {
  startWithHolders({u"A"});
  application->optionFlags.set(core::Flag::AskSaveOnCalendarMove, true);
  form->holderList.focus();
  host.press(ui::key::kDown);
  form->dailyPane.focus();
  // The caret stands at the start of the loaded text, so 追記 goes before Aの予定.
  host.type(u"追記");
  form->holderList.focus();
  host.answers = {ui::Answer::Yes, ui::Answer::Yes};  // the question, then 上書き
  // holderSelected() asks before it calls switchHolder(), so the save still goes to A's folder;
  // the first Yes saves and the second allows the overwrite.
  host.press(ui::key::kUp);
  EXPECT_EQ(messageTexts(), (Names{u"保存されていないテキストがあります　保存しますか",
                                   u"予定表を上書きしますか"}));
  EXPECT_EQ(application->currentHolder(), 0u);
  EXPECT_TRUE(base::decodeText(base::readBytes(holderNote(u"A", u"20010731.txt")).value_or(""))
                  .starts_with(u"追記Aの予定\r\n"));
  EXPECT_EQ(form->dailyPane.text(), u"yorozuの予定\r\n");
}

TEST_F(HolderTest, AListSwitchedOffStandsOnTheDefaultHolderForRenameAndDelete) {
  startWithHolders({u"A", u"B"});
  form->holderList.focus();
  host.press(ui::key::kEnd);
  application->optionFlags.set(core::Flag::HolderSwitchByList, false);
  ASSERT_TRUE(form->followHolderSwitchOption());
  EXPECT_FALSE(form->holderList.visible());
  EXPECT_EQ(application->currentHolder(), 0u);
  // Two answers stand ready so that a delete question, were one asked, would get a Yes and B would
  // be lost; the messages and B's note show that none came.
  host.answers = {ui::Answer::Yes, ui::Answer::Yes};
  form->menu.deleteHolder.click();
  form->menu.renameHolder.click();
  EXPECT_EQ(messageTexts(),
            (Names{u"yorozuホルダは削除できません", u"yorozuホルダは変更できません"}));
  EXPECT_TRUE(base::fileExists(holderNote(u"B", u"20010731.txt")));
  EXPECT_EQ(application->currentHolder(), 0u);
  EXPECT_TRUE(host.modalForms.empty());
}

TEST_F(HolderTest, ListSwitchedOffWhoseSaveFailsKeepsTheHolderAndItsText) {
  startWithHolders({u"A"});
  form->switchHolder(1);
  const auto locked = core::testing::ImmutableFile::make(holderNote(u"A", u"20010731.txt"));
  if (!locked) GTEST_SKIP() << "the file system cannot make a file unwritable here";
  form->dailyPane.focus();
  host.type(u"追記");
  application->optionFlags.set(core::Flag::HolderSwitchByList, false);
  host.answers = {ui::Answer::Yes, ui::Answer::Yes};  // save, overwrite
  // The failed save gives false, so the holder, its text and the list stay although the option is
  // already off.
  EXPECT_FALSE(form->followHolderSwitchOption());
  EXPECT_EQ(host.messages.back().text, holderNote(u"A", u"20010731.txt") + u"に保存できませんでした");
  EXPECT_EQ(application->currentHolder(), 1u);
  EXPECT_EQ(form->dailyPane.text(), u"追記Aの予定\r\n");
  EXPECT_TRUE(form->holderList.visible());
}

TEST_F(HolderTest, ADateMoveInAnotherHolderShowsItsNotesAndNoNotices) {
  startWithHolders({u"A"});
  ASSERT_TRUE(base::writeText(holderNote(u"A", u"20010801.txt"), u"翌日\r\n"));
  // Text is supplied so that the hidden box shows the rule about the holder, not a lack of
  // anniversaries.
  features.anniversaryText = [](const base::Date&) { return std::u16string(u"母さん\r\n"); };
  form->switchHolder(1);
  form->calendar.focus();
  host.press(ui::key::kRight);
  EXPECT_EQ(form->dailyPane.text(), u"翌日\r\n");
  EXPECT_FALSE(form->noticesBox.visible());
}

TEST_F(HolderTest, CreatingAHolderAddsItToTheListWithoutSwitching) {
  startWithHolders({u"A"});
  // The spaces around the name are trimmed before the folder, the list line and the line in
  // holder.dat are made.
  openHolderWindow(form->menu.newHolder, enter(u"  仕事  "));
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"A", u"仕事"}));
  EXPECT_EQ(application->currentHolder(), 0u);
  EXPECT_TRUE(base::folderExists(appPath("仕事")));
  // The new name goes after A, in Shift_JIS, one name a line.
  EXPECT_EQ(base::readBytes(appPath("holder.dat")), std::string("A\r\n\x8E\x64\x8E\x96\r\n"));
}

TEST_F(HolderTest, RefusedNamesKeepTheWindowOpenWithTheFocusInTheBox) {
  startWithHolders({u"A"});
  bool stillOpen = true;
  openHolderWindow(form->menu.newHolder, [&](HolderForm& window) {
    for (const char16_t* name : {u"", u"script", u"yorozu", u"A", u"..\\..\\evil", u"C:\\x"}) {
      // Takes the focus off the box first, so hasFocus() afterwards proves that confirm() gave it
      // back.
      window.okButton.focus();
      window.nameBox.setText(name);
      window.okButton.click();
      stillOpen = stillOpen && host.isOpen(window) && window.nameBox.hasFocus();
    }
    window.cancelButton.click();
  });
  EXPECT_TRUE(stillOpen);
  // The empty name and script have messages of their own; yorozu, the existing A and the two paths
  // share the general one.
  EXPECT_EQ(messageTexts(), (Names{u"名前が指定されていません", u"このホルダは、作成できません。",
                                   u"ホルダが作成できません", u"ホルダが作成できません",
                                   u"ホルダが作成できません", u"ホルダが作成できません"}));
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"A"}));
  EXPECT_EQ(base::readBytes(appPath("holder.dat")), std::string("A\r\n"));
}

TEST_F(HolderTest, TheHundredAndFirstHolderIsRefusedBeforeTheWindowOpens) {
  std::u16string lines;
  // A hundred names, h1 to h100, fill the table, so createHolder() stops before it makes a
  // HolderForm.
  for (int i = 1; i <= 100; ++i) lines += u"h" + base::toText(i) + u"\r\n";
  ASSERT_TRUE(base::writeText(appPath("holder.dat"), lines));
  start();
  form->menu.newHolder.click();
  EXPECT_TRUE(host.modalForms.empty());
  EXPECT_EQ(messageTexts(), Names{u"ホルダは100個までしか作成できません"});
}

TEST_F(HolderTest, RenamingTheCurrentHolderKeepsItCurrentInItsRenamedFolder) {
  startWithHolders({u"A", u"B"});
  form->holderList.focus();
  host.press(ui::key::kDown);
  openHolderWindow(form->menu.renameHolder, [](HolderForm& window) {
    EXPECT_EQ(window.nameBox.text(), u"A");
    window.nameBox.setText(u"C ");
    window.confirm();
  });
  // The trailing space of the typed name is dropped, and the renamed holder keeps index 1, so B
  // stays at 2.
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"C", u"B"}));
  EXPECT_EQ(form->holderList.selectedIndex(), 1);
  EXPECT_EQ(application->currentHolder(), 1u);
  EXPECT_EQ(application->holderFolder, holderNote(u"C", u""));
  EXPECT_EQ(base::readBytes(appPath("holder.dat")), std::string("C\r\nB\r\n"));

  form->dailyPane.focus();
  host.type(u"追記");
  // One answer is enough: F2 skips the save question and asks just about the overwrite.
  host.answers = {ui::Answer::Yes};
  host.press(ui::key::function(2));
  EXPECT_EQ(base::readBytes(holderNote(u"C", u"20010731.txt")),
            base::encodeText(u"追記Aの予定\r\n"));
}

TEST_F(HolderTest, TheDefaultHolderIsNeitherRenamedNorDeleted) {
  startWithHolders({u"A"});
  form->menu.renameHolder.click();
  form->menu.deleteHolder.click();
  EXPECT_TRUE(host.modalForms.empty());
  EXPECT_EQ(messageTexts(),
            (Names{u"yorozuホルダは変更できません", u"yorozuホルダは削除できません"}));
  EXPECT_TRUE(base::folderExists(appPath("yorozu")));
}

TEST_F(HolderTest, DeletingTheMiddleHolderSelectsTheOneNowOnItsLine) {
  startWithHolders({u"A", u"B", u"C"});
  form->holderList.focus();
  host.press(ui::key::kDown);
  host.press(ui::key::kDown);
  said();

  host.answers = {ui::Answer::No};
  form->menu.deleteHolder.click();
  EXPECT_EQ(messageTexts(), Names{u"Bホルダを削除しますか"});
  EXPECT_EQ(host.messages[0].title, u"削除");
  EXPECT_TRUE(base::folderExists(appPath("B")));

  host.answers = {ui::Answer::Yes};
  // B was at index 2 and three holders remain, so min(2, 3 - 1) = 2 is selected, where C now
  // stands.
  form->menu.deleteHolder.click();
  EXPECT_FALSE(base::folderExists(appPath("B")));
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"A", u"C"}));
  EXPECT_EQ(form->holderList.selectedIndex(), 2);
  EXPECT_EQ(application->currentHolder(), 2u);
  EXPECT_EQ(application->holderFolder, holderNote(u"C", u""));
  EXPECT_EQ(form->dailyPane.text(), u"Cの予定\r\n");
  EXPECT_EQ(said(), Names{u"C"});
  EXPECT_EQ(base::readBytes(appPath("holder.dat")), std::string("A\r\nC\r\n"));
}

TEST_F(HolderTest, DeletingTheLastHolderSelectsTheOneBeforeAndKeptFilesAreAnnounced) {
  startWithHolders({u"A", u"B"});
  // memo.dat is not a note, so deleting the holder removes its daily note and keeps the folder.
  ASSERT_TRUE(base::writeText(holderNote(u"B", u"memo.dat"), u"帳簿"));
  form->switchHolder(2);
  // deleteHolder() works on the selected line, which switchHolder() does not move; the current
  // holder is already 2, so this selection switches nothing.
  form->holderList.setSelectedIndex(2);
  form->calendar.focus();
  said();
  host.answers = {ui::Answer::Yes};
  form->menu.deleteHolder.click();
  EXPECT_EQ(form->holderList.items(), (Names{u"yorozu", u"A"}));
  // Two holders remain after index 2 is removed: min(2, 2 - 1) = 1, which is A.
  EXPECT_EQ(application->currentHolder(), 1u);
  EXPECT_EQ(form->dailyPane.text(), u"Aの予定\r\n");
  EXPECT_FALSE(base::fileExists(holderNote(u"B", u"20010731.txt")));
  EXPECT_TRUE(base::fileExists(holderNote(u"B", u"memo.dat")));
  // The list does not have the focus: only the kept folder is told.
  EXPECT_EQ(said(), Names{u"Bのフォルダにはほかのファイルがあるため、フォルダは残しました"});
}

TEST_F(HolderTest, AHolderWithoutNotesIsDeletedWithoutAQuestion) {
  startWithHolders({u"A"});
  // holdsNotes() is false for the emptied folder, which skips the question; then min(1, 1 - 1) = 0
  // selects yorozu.
  ASSERT_TRUE(base::removeFile(holderNote(u"A", u"20010731.txt")));
  form->holderList.focus();
  host.press(ui::key::kDown);
  form->menu.deleteHolder.click();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(base::folderExists(appPath("A")));
  EXPECT_EQ(application->currentHolder(), 0u);
  EXPECT_EQ(form->dailyPane.text(), u"yorozuの予定\r\n");
}

}  // namespace
}  // namespace app::main::testing
