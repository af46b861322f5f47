/*
 * Tests the batch text and the backup window, from the typed folder to the files it leaves behind.
 * The first two tests only compare strings. The others open the window from the main form's menu,
 * give it a script of input and queue the answers to its questions beforehand. The fixture swaps
 * the function that starts a copy for one that records its arguments, while the batch file and the
 * history are really written and read back. Only the last test puts the real function in and looks
 * at the copied file.
 */
#include "app/tools/backup_form.h"

#include <gtest/gtest.h>

#include "app/tools/backup_batch.h"
#include "app/tools/desk_tool_fixture.h"
#include "base/text.h"

namespace app::tools::testing {
namespace {

namespace fs = std::filesystem;

TEST(BackupBatch, EveryPathQuotedTheConsoleInTheFilesCodePageAndFailuresKeptInTheLog) {
  struct BatchCase {
    platform::FolderCopy copy;
    std::u16string text;
  };
  // The tests below pass 932 themselves, so the expected text does not depend on the machine's
  // code page.
  const std::u16string start = u"@echo off\r\nchcp 932 >nul\r\n";
  const std::u16string failures =
      u"if errorlevel 4 echo コピーできなかったファイルがあります>>\"C:\\Temp\\copylog.dat\"\r\n";
  // The fields are batch file, source, destination, date, log, viewer and running mark. The first
  // is empty because the text never names the batch file itself.
  const std::vector<BatchCase> cases = {
      {{u"", u"C:\\dayleaf", u"E:\\my backup", base::makeDate(2001, 7, 31),
        u"C:\\Temp\\copylog.dat", u"C:\\dayleaf\\kirokumi", u""},
       start +
           u"xcopy \"C:\\dayleaf\" \"E:\\my backup\" /e /y /f /c /d:07-31-2001 "
           u">\"C:\\Temp\\copylog.dat\" 2>&1\r\n" +
           failures + u"\"C:\\dayleaf\\kirokumi\" \"C:\\Temp\\copylog.dat\"\r\n"},
      // A copy back waits for the program to end; a drive's root goes unquoted.
      {{u"", u"E:\\", u"C:\\100% dayleaf", std::nullopt, u"C:\\Temp\\copylog.dat", u"notepad",
        u"C:\\Temp\\sback.wait"},
       start +
           u":wait\r\n"
           u"if exist \"C:\\Temp\\sback.wait\" ping -n 2 127.0.0.1 >nul\r\n"
           u"if exist \"C:\\Temp\\sback.wait\" goto wait\r\n"
           u"xcopy E:\\ \"C:\\100%% dayleaf\" /e /y /f /c >\"C:\\Temp\\copylog.dat\" 2>&1\r\n" +
           failures + u"\"notepad\" \"C:\\Temp\\copylog.dat\"\r\n"},
  };
  for (const BatchCase& c : cases) EXPECT_EQ(backupBatchText(c.copy, 932), c.text);
  // The year is filled up to four digits, as the month and day are to two: 987 gives 0987.
  EXPECT_EQ(monthDayYearText(base::makeDate(987, 1, 2)), u"01-02-0987");
}

TEST(BackupBatch, TrailingSeparatorsGoExceptADrivesRoot) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"E:\\b\\\\", u"E:\\b"}, {u"E:\\b/", u"E:\\b"}, {u"E:\\", u"E:\\"},
      {u"E:\\\\", u"E:\\"},     {u"E:/", u"E:\\"},       {u"E:", u"E:"},
      {u"\\", u"\\"},             {u"E:\\b", u"E:\\b"},
  };
  for (const auto& [typed, folder] : cases) EXPECT_EQ(withoutTrailingSeparator(typed), folder);
}

// Opens the backup window with a starter that records instead of copying. Its program counts as
// finished at once, so the window's wait ends on the first look.
class BackupTest : public DeskToolTest {
 protected:
  void SetUp() override {
    DeskToolTest::SetUp();
    application->startFolderCopy = [this](const platform::FolderCopy& copy,
                                          platform::WindowShow show) {
      copies.push_back(copy);
      shows.push_back(show);
      // The question has been answered by now, and the window must still be disabled while the
      // copy starts.
      EXPECT_FALSE(host.isEnabled(*host.activeForm()));
      // A null pointer stands for a copy that could not start.
      return canStart ? std::make_unique<Finished>() : nullptr;
    };
  }
  void backup(std::function<void(BackupForm&)> script) {
    openFromMenu<BackupForm>(form->menu.backup, std::move(script));
  }
  // Types the folder and runs.
  void runWith(BackupForm& f, const std::u16string& folder) {
    // Return on the focused button goes through its click handler, so the wiring to run() is
    // tested too.
    f.folderBox.setText(folder);
    f.runButton.focus();
    host.press(ui::key::kReturn);
  }
  std::u16string backupFolder() const { return base::fromPath(folder_ / "back up"); }
  std::u16string appFolder() const { return base::fromPath(folder_); }
  std::optional<std::string> batch() const { return base::readBytes(tempFile("sback.bat")); }

  struct Finished final : platform::RunningProgram {
    bool finished() override { return true; }
  };
  std::vector<platform::FolderCopy> copies;
  std::vector<platform::WindowShow> shows;
  bool canStart = true;
};

TEST_F(BackupTest, OpensWithTheLastFolderAndTodayAndSpeaksItsFields) {
  ASSERT_TRUE(base::writeText(tempFile("backhistory"), u"E:\\old\r\nignored\r\n"));
  backup([&](BackupForm& f) {
    EXPECT_EQ(f.caption(), u"バックアップ");
    EXPECT_EQ(f.folderBox.text(), u"E:\\old");
    EXPECT_EQ(f.dateBox.text(), u"07-31-2001");
    EXPECT_FALSE(f.copyBackBox.checked());
    EXPECT_FALSE(f.omitDateBox.checked());
    f.dateBox.focus();
    f.copyBackBox.setChecked(true);
    EXPECT_EQ(f.folderLabel.text(), u"送り元");
    f.folderBox.focus();
    f.dateBox.focus();
    f.copyBackBox.setChecked(false);
    EXPECT_EQ(f.folderLabel.text(), u"送り先");
    // Four lines are spoken: the folder box on opening, then one for each of the three focus()
    // calls. Ticking the box says nothing itself, but the next focus on the folder box reads the
    // changed label.
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{
                  u"送り先の\r\n文字入力\r\nE:\\old", u"日付の\r\n文字入力\r\n07-31-2001",
                  u"送り元の\r\n文字入力\r\nE:\\old", u"日付の\r\n文字入力\r\n07-31-2001"}));
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
}

TEST_F(BackupTest, RefusalsComeBeforeAnythingIsWritten) {
  struct Refusal {
    std::u16string folder;
    std::u16string date;
    std::u16string message;
  };
  const std::u16string badCharacters =
      u"ドライブまたはホルダの指定に使えない文字（\"、%、改行など）が含まれています";
  // Inside the batch file a quote would close the quoted path, %PATH% would be replaced by its
  // value, and a line end would begin a new command. The date rows need a good folder, because the
  // folder is checked first.
  const std::vector<Refusal> cases = {
      {u"", u"07-31-2001", u"ドライブまたはホルダの指定がありません"},
      {appFolder(), u"", u"同じドライブのホルダにコピーしようとしています"},
      {appFolder() + base::kPathSeparator, u"", u"同じドライブのホルダにコピーしようとしています"},
      {backupFolder() + u"\" & del x", u"", badCharacters},
      {backupFolder() + u"%PATH%", u"", badCharacters},
      {backupFolder() + u"\r\nformat c:", u"", badCharacters},
      {u"relative", u"", u"ディスクがないか、ドライブが存在しません"},
      {backupFolder(), u"13-01-2001", u"日付の指定が不正です"},
      {backupFolder(), u"yesterday", u"日付の指定が不正です"},
  };
  backup([&](BackupForm& f) {
    for (const Refusal& c : cases) {
      SCOPED_TRACE(base::toUtf8(c.folder + u" " + c.date));
      // Cleared for each row, so a count of one shows that the refusal ended the run and no
      // question followed.
      host.messages.clear();
      f.dateBox.setText(c.date);
      runWith(f, c.folder);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_TRUE(host.isOpen(f));
      EXPECT_TRUE(host.isEnabled(f));
    }
    f.close();
  });
  EXPECT_FALSE(batch());
  EXPECT_FALSE(base::fileExists(tempFile("backhistory")));
  EXPECT_TRUE(copies.empty());
}

TEST_F(BackupTest, ACopyWithTodaysDateCopiesWhatChangedTodayIntoTheTypedFolder) {
  host.answers.push_back(ui::Answer::Yes);
  backup([&](BackupForm& f) {
    // Typed with a trailing separator: the question and the copy must show the folder without it,
    // whereas the history keeps the text as typed.
    runWith(f, backupFolder() + base::kPathSeparator);
    EXPECT_FALSE(host.isOpen(f));
  });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            appFolder() + u"→" + backupFolder() + u"にコピー作業を行いますか");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(host.messages[0].title, u"バックアップ");
  EXPECT_TRUE(base::folderExists(backupFolder()));
  const std::string log = base::toUtf8(tempFile("copylog.dat"));
  const std::string xcopy = "xcopy \"" + base::toUtf8(appFolder()) + "\" \"" +
                            base::toUtf8(backupFolder()) + "\" /e /y /f /c /d:07-31-2001 >\"" +
                            log + "\" 2>&1\r\n";
  EXPECT_NE(batch()->find(xcopy), std::string::npos) << *batch();
  EXPECT_EQ(batch()->find(":wait"), std::string::npos) << "a copy waits for nothing";
  EXPECT_EQ(base::readBytes(tempFile("backhistory")),
            base::toUtf8(backupFolder()) + base::toUtf8(std::u16string(1, base::kPathSeparator)) +
                "\r\n");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(shows, std::vector<platform::WindowShow>{platform::WindowShow::Normal});
  EXPECT_EQ(copies[0].batchFile, tempFile("sback.bat"));
  EXPECT_EQ(copies[0].source, appFolder());
  EXPECT_EQ(copies[0].destination, backupFolder());
  // The date box was left as load() filled it, with the application's today.
  EXPECT_EQ(copies[0].changedSince, base::makeDate(2001, 7, 31));
  EXPECT_EQ(copies[0].viewer, u"notepad");
  // The main window stays open, since only a copy back makes the program end.
  EXPECT_TRUE(host.isOpen(*form));
}

TEST_F(BackupTest, NoDateOrTheOmitBoxCopiesEverythingWithTheLogViewerBesideTheProgram) {
  ASSERT_TRUE(base::writeText(appPath("kirokumi.exe"), u""));
  host.answers = {ui::Answer::Yes, ui::Answer::Yes};
  backup([&](BackupForm& f) {
    f.dateBox.setText(u"");
    runWith(f, backupFolder());
  });
  backup([&](BackupForm& f) {
    // The date is parsed even though the ticked box then drops it, so it has to be a valid one or
    // run() would refuse.
    f.dateBox.setText(u"2001/7/1");
    f.omitDateBox.setChecked(true);
    runWith(f, backupFolder());
  });
  ASSERT_EQ(copies.size(), 2u);
  for (const auto& copy : copies) {
    EXPECT_FALSE(copy.changedSince);
    // The file laid down above is kirokumi.exe, but the viewer is passed on without the extension.
    EXPECT_EQ(copy.viewer, appPath("kirokumi"));
  }
  // Both runs write the same sback.bat, so this reads the text of the second.
  EXPECT_EQ(batch()->find("/d:"), std::string::npos);
}

TEST_F(BackupTest, ACopyBackRunsMinimisedAndEndsTheProgramWithoutTheSaveQuestion) {
  // A copy back does not make the typed folder, which is its source.
  ASSERT_TRUE(base::makeFolder(backupFolder()));
  // A changed note is not offered for saving: it would be written while the
  // copy replaces the files.
  application->optionFlags.set(core::Flag::AskSaveOnExit, true);
  form->dailyPane.setText(u"old text");
  const std::u16string noteFile = form->notes().filePath(core::Pane::Daily);
  // No and Yes answer the two runs. The third answer is spare: a save question would use it up and
  // write the note, which the two messages and the missing note file below rule out.
  host.answers = {ui::Answer::No, ui::Answer::Yes, ui::Answer::Yes};
  backup([&](BackupForm& f) {
    f.copyBackBox.setChecked(true);
    runWith(f, backupFolder());
    // After No the window can be used again, and the second run goes through the same window.
    EXPECT_TRUE(host.isOpen(f));
    EXPECT_TRUE(host.isEnabled(f));
    EXPECT_TRUE(copies.empty());
    runWith(f, backupFolder());
  });
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text,
            backupFolder() + u"→" + appFolder() + u"に書き戻し作業を行いますか");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(shows, std::vector<platform::WindowShow>{platform::WindowShow::Minimized});
  EXPECT_EQ(copies[0].source, backupFolder());
  EXPECT_EQ(copies[0].destination, appFolder());
  EXPECT_EQ(copies[0].viewer, u"notepad");
  EXPECT_EQ(copies[0].runningMark, tempFile("sback.wait"));
  EXPECT_NE(batch()->find("if exist \"" + base::toUtf8(tempFile("sback.wait")) + "\" goto wait"),
            std::string::npos);
  // This is the main window: the copy back has ended the program.
  EXPECT_FALSE(host.isOpen(*form));
  EXPECT_FALSE(base::fileExists(noteFile));
}

TEST_F(BackupTest, ACopyThatCannotStartSaysSoAndTheWindowStays) {
  canStart = false;
  host.answers.push_back(ui::Answer::Yes);
  backup([&](BackupForm& f) {
    runWith(f, backupFolder());
    EXPECT_TRUE(host.isOpen(f));
    EXPECT_TRUE(host.isEnabled(f));
    // A failed start leaves the window open, so the script has to close it.
    f.close();
  });
  // The confirmation question comes first, so the refusal is the last message.
  EXPECT_EQ(host.messages.back().text, u"ディスクがないか、ドライブが存在しません");
}

TEST_F(BackupTest, TheProgramFolderIsReallyCopiedAndLogged) {
  // Replaces the recording starter that SetUp() put in.
  application->startFolderCopy = platform::startFolderCopy;
  writeNote(u"20010731.txt", u"歯医者");
  host.answers.push_back(ui::Answer::Yes);
  // Beside the program folder, with a space in its name.
  const std::u16string target =
      base::fromPath(folder_.parent_path() / (folder_.filename().string() + " backup"));
  // A copy left by an earlier run would let the checks below pass without any copying.
  fs::remove_all(base::toPath(target));
  backup([&](BackupForm& f) {
    f.omitDateBox.setChecked(true);
    runWith(f, target);
    EXPECT_FALSE(host.isOpen(f));
  });
  const std::u16string copied =
      target + base::kPathSeparator + u"yorozu" + base::kPathSeparator + u"20010731.txt";
  EXPECT_EQ(base::readBytes(copied), base::encodeText(u"歯医者"));
  const auto log = base::readBytes(tempFile("copylog.dat"));
  ASSERT_TRUE(log);
  // The log lists files with their full target paths, so the copied note's whole path must be in
  // it.
  EXPECT_NE(log->find(base::toUtf8(copied)), std::string::npos) << *log;
  fs::remove_all(base::toPath(target));
}

}  // namespace
}  // namespace app::tools::testing
