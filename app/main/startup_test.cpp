/*
 * Runs the main window's start-up against a fake host and checks what the user would see, hear and
 * find on disk. A test first writes settings files into the program's folder, because start() is
 * what reads them, and then looks at the form, the application object and the host's list of
 * messages. Several tests call start() more than once to play separate runs of the program over
 * the same folder; the form of one run is closed before the next begins.
 */
#include <gtest/gtest.h>

#include "app/main/main_form_fixture.h"

namespace app::main::testing {
namespace {

using StartupTest = MainFormTest;

TEST_F(StartupTest, FirstStartMakesFoldersAndOptionFileAndReadsToday) {
  start(base::makeDate(2001, 7, 31));
  EXPECT_TRUE(base::folderExists(appPath("yorozu")));
  EXPECT_TRUE(base::folderExists(appPath("script")));
  const auto option = base::readBytes(appPath("option.dat"));
  ASSERT_TRUE(option);
  // Sixteen flags of two bytes each: flag n begins at byte 2 * (n - 1), so flag 15 is at byte 28.
  EXPECT_EQ(option->size(), 32u);
  EXPECT_EQ(form->focused(), &form->calendar);
  EXPECT_EQ(said(), std::vector<std::u16string>{u"2001年 7月 31日 火曜日 今日の日付\r\n"
                                                u"\r\n\r\n\r\n\r\n\r\n"});
  EXPECT_FALSE(form->holderList.visible());
  EXPECT_FALSE(form->noticesBox.visible());
  EXPECT_FALSE(form->menu.announcerOfTheMonth.visible());
  EXPECT_FALSE(form->autoSaveTimer.enabled());
  EXPECT_EQ(application->startHour, 5);
}

TEST_F(StartupTest, SettingsFilesAreRead) {
  std::string option(32, '\0');
  option[2 * 14] = 1;  // AutoSave (flag 15)
  option[2 * 9] = 1;   // HolderSwitchByList (flag 10)
  ASSERT_TRUE(base::replaceFile(appPath("option.dat"), option));
  // The fraction is dropped, not rounded: 20.7 becomes 20 seconds and so 20000 ms.
  ASSERT_TRUE(base::replaceFile(appPath("autosave.dat"), "20.7\r\n"));
  ASSERT_TRUE(base::replaceFile(appPath("time.dat"), "07\r\n"));
  ASSERT_TRUE(base::replaceFile(appPath("editname.dat"), "C:\\tools\\edit.exe\r\n"));
  ASSERT_TRUE(base::replaceFile(appPath("joshiana.dat"), ""));
  start();
  EXPECT_TRUE(form->autoSaveTimer.enabled());
  EXPECT_EQ(form->autoSaveTimer.intervalMs(), 20000);
  EXPECT_EQ(application->startHour, 7);
  EXPECT_EQ(application->externalEditor, u"C:\\tools\\edit.exe");
  EXPECT_TRUE(form->menu.announcerOfTheMonth.visible());
  EXPECT_TRUE(form->holderList.visible());
  // The one entry is the folder that start-up makes itself.
  EXPECT_EQ(form->holderList.items(), std::vector<std::u16string>{u"yorozu"});
}

TEST_F(StartupTest, AutoSaveIntervalsATimerCannotTakeStopAutomaticSaving) {
  std::string option(32, '\0');
  option[2 * 14] = 1;
  ASSERT_TRUE(base::replaceFile(appPath("option.dat"), option));
  // Both values are numbers, but neither gives a usable interval, so the timer stays off although
  // the AutoSave flag is on.
  for (const char* seconds : {"0", "-5"}) {
    ASSERT_TRUE(base::replaceFile(appPath("autosave.dat"), seconds));
    start();
    EXPECT_FALSE(form->autoSaveTimer.enabled()) << seconds;
    form->close();
  }
  // Text that is no number falls back to the default of 30 seconds, unlike 0 and -5, which switch
  // the timer off.
  ASSERT_TRUE(base::replaceFile(appPath("autosave.dat"), "abc"));
  start();
  EXPECT_EQ(form->autoSaveTimer.intervalMs(), 30000);
}

TEST_F(StartupTest, ClosingAsksToSaveOnlyWhenTheFlagIsOn) {
  start();
  form->dailyPane.focus();
  host.type(u"予定");
  form->close();
  // With the default options the typed text is dropped without a question, and no note file
  // appears.
  EXPECT_TRUE(host.messages.empty());
  EXPECT_FALSE(note(u"20010731.txt"));

  std::string option(32, '\0');
  option[2 * 7] = 1;  // AskSaveOnExit
  ASSERT_TRUE(base::replaceFile(appPath("option.dat"), option));
  start();
  form->dailyPane.focus();
  host.type(u"予定");
  // The answer is queued before the click, because the message box takes it while the exit command
  // is still running.
  host.answers = {ui::Answer::Yes};
  form->menu.exit.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Warning);
  EXPECT_EQ(host.messages[0].title, u"デイリーフ");
  // The note is stored in Shift-JIS, two bytes for each of the two characters, and gains a line
  // end that was not typed.
  EXPECT_EQ(note(u"20010731.txt"), std::string("\x97\x5C\x92\xE8\r\n"));
  EXPECT_FALSE(host.isOpen(*form));
}

TEST_F(StartupTest, AFolderThatCannotBeMadeIsReportedAndStartUpGoesOn) {
  // A plain file under the folder's name makes creating the folder fail.
  ASSERT_TRUE(base::replaceFile(appPath("script"), "a file in the way"));
  start();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, application->scriptFolder + u"のフォルダを作成できません");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Error);
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_TRUE(base::folderExists(appPath("yorozu")));
  EXPECT_EQ(form->focused(), &form->calendar);
  EXPECT_EQ(said().size(), 1u);  // today is read as usual
}

TEST_F(StartupTest, DeleteListRunsAtEveryStart) {
  ASSERT_TRUE(base::replaceFile(appPath("stale.txt"), "x"));
  ASSERT_TRUE(base::replaceFile(appPath("delete.dat"), base::toUtf8(appPath("stale.txt"))));
  start();
  EXPECT_FALSE(base::fileExists(appPath("stale.txt")));
  // The list outlives the start that used it, so the next start finds it again.
  EXPECT_TRUE(base::fileExists(appPath("delete.dat")));
}

}  // namespace
}  // namespace app::main::testing
