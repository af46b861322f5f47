/*
 * Exercises the script editor and the script runner, both opened from the main window's menu on a
 * test host. Replies to file dialogs and message boxes are queued beforehand and used up in order,
 * and the host records the dialogs and messages shown. Real files in test folders show what was
 * saved or deleted, while external programs and opened documents are recorded by substitutes. Most
 * checks run inside a script handed to the open window; those after it look at what is left once
 * it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/tools/desk_tool_fixture.h"
#include "app/tools/script_editor_form.h"
#include "app/tools/script_runner_form.h"
#include "base/text.h"
#include "platform/shell.h"

namespace app::tools::testing {
namespace {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

class ScriptEditorTest : public DeskToolTest {
 protected:
  void edit(std::function<void(ScriptEditorForm&)> script) {
    openFromMenu<ScriptEditorForm>(form->menu.newScript, std::move(script));
  }
  // A file that cannot be read gives "<missing>", so a comparison fails with a telling value
  // instead of reading an empty optional.
  std::string fileText(const std::u16string& path) const {
    return base::readBytes(path).value_or("<missing>");
  }
};

TEST_F(ScriptEditorTest, AnOpenedScriptClosedAtOnceIsOfferedAndSavedAsMyscript) {
  const std::u16string opened = appPath("hello.vbs");
  // Written with bare line feeds and no final line end, so that the CR LF pairs found later must
  // come from the editor.
  ASSERT_TRUE(base::writeText(opened, u"MsgBox \"hi\"\nWScript.Quit"));
  // One reply for the open dialog and one for the closing question. Both have to be queued before
  // the window opens, since the script does not stop to give them.
  host.openFiles.push_back(opened);
  host.answers.push_back(ui::Answer::Yes);
  edit([&](ScriptEditorForm& f) {
    EXPECT_EQ(f.caption(), u"スクリプトの作成");
    EXPECT_FALSE(f.unsaved());
    host.press(ctrl(key::letter('O')));
    EXPECT_EQ(f.scriptText.text(), u"MsgBox \"hi\"\r\nWScript.Quit\r\n");
    EXPECT_EQ(f.fileName(), opened);
    host.press(key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Warning);
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(host.messages[0].title, u"デイリーフ");
  // Opened and saved back, it gains no blank line.
  EXPECT_EQ(fileText(scriptPath(u"myscript.vbs")), "MsgBox \"hi\"\r\nWScript.Quit\r\n");
  // The save went to myscript.vbs, so the opened file still has its bare line feeds.
  EXPECT_EQ(fileText(opened), "MsgBox \"hi\"\nWScript.Quit");
}

TEST_F(ScriptEditorTest, MissingFilesAreNamedAndNothingChanges) {
  const std::u16string missing = appPath("none.vbs");
  // Three dialogs take these in turn: open, insert, and an insert that is cancelled and must show
  // no message.
  host.openFiles = {missing, missing, std::nullopt};
  edit([&](ScriptEditorForm& f) {
    f.scriptText.focus();
    host.type(u"x");
    host.press(ctrl(key::letter('O')));
    host.press(ctrl(key::letter('I')));
    host.press(ctrl(key::letter('I')));  // cancelled
    EXPECT_EQ(f.scriptText.text(), u"x");
    // Emptying the box does not clear the unsaved mark, so the question still comes and needs the
    // No queued below.
    f.scriptText.setText(u"");
    host.answers.push_back(ui::Answer::No);
    ASSERT_TRUE(host.clickMenu(f.menu.backToSchedule));
  });
  // Two messages about the missing file and one closing question. A second question on the way out
  // would make four.
  ASSERT_EQ(host.messages.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(host.messages[i].text, u"指定された" + missing + u"のファイルは見つかりません");
    EXPECT_EQ(host.messages[i].title, u"エラー");
  }
}

TEST_F(ScriptEditorTest, SaveAsAsksBeforeOverwritingAndForgetsTheNameWhenNothingChanged) {
  const std::u16string other = appPath("other.bat");
  ASSERT_TRUE(base::writeText(other, u"old\r\n"));
  edit([&](ScriptEditorForm& f) {
    f.scriptText.focus();
    host.type(u"echo 1");
    // The first save proposes myscript.vbs in the script folder.
    host.saveFiles.push_back(std::nullopt);
    host.press(key::function(2));
    // Stops the script here if no dialog came, because the next line indexes the list.
    ASSERT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(host.fileDialogs[0].fileName, scriptPath(u"myscript.vbs"));
    EXPECT_TRUE(f.fileName().empty());

    // An existing file: No keeps it and the name; Yes replaces it.
    host.saveFiles = {other, other};
    // Each F2 uses one file name and one answer: the first ends in No, the second in Yes.
    host.answers = {ui::Answer::No, ui::Answer::Yes};
    host.press(key::function(2));
    EXPECT_EQ(fileText(other), "old\r\n");
    EXPECT_TRUE(f.fileName().empty());
    // Throws away what was spoken so far, so the later check sees the words of the next save
    // alone.
    said();
    host.press(key::function(2));
    EXPECT_EQ(host.messages.back().text, u"上書きしますか");
    EXPECT_EQ(host.messages.back().title, u"上書き");
    // The typed text has no line end; saving adds the final CR LF.
    EXPECT_EQ(fileText(other), "echo 1\r\n");
    EXPECT_EQ(f.fileName(), other);
    EXPECT_FALSE(f.unsaved());
    EXPECT_EQ(said(), std::vector<std::u16string>{u"保存しました"});

    // Save as with nothing changed forgets the name; the overwrite save then
    // asks for one again.
    host.press(key::function(2));
    EXPECT_TRUE(f.fileName().empty());
    // Counted after the save that forgot the name, so the one additional dialog can only belong to
    // Ctrl+F2.
    const size_t dialogs = host.fileDialogs.size();
    f.scriptText.focus();
    host.type(u"!");
    host.saveFiles.push_back(std::nullopt);
    host.press(ctrl(key::function(2)));
    EXPECT_EQ(host.fileDialogs.size(), dialogs + 1);

    // With a name the overwrite save writes whether or not there were changes.
    host.saveFiles.push_back(appPath("new.vbs"));
    host.press(key::function(2));
    // Changes the file behind the editor's back. The text is unchanged since the save, so finding
    // "echo 1!" again proves that Ctrl+F2 wrote it anyway.
    ASSERT_TRUE(base::writeText(appPath("new.vbs"), u"elsewhere"));
    said();
    host.press(ctrl(key::function(2)));
    EXPECT_EQ(fileText(appPath("new.vbs")), "echo 1!\r\n");
    EXPECT_EQ(said(), std::vector<std::u16string>{u"保存しました"});
    // Everything is saved, so Esc closes without a question and nothing is written to
    // myscript.vbs, as the check after the script confirms.
    host.press(key::kEscape);
  });
  EXPECT_FALSE(base::fileExists(scriptPath(u"myscript.vbs")));
}

TEST_F(ScriptEditorTest, InsertedFileGoesToTheCaret) {
  ASSERT_TRUE(base::writeText(appPath("part.txt"), u"b1\nb2"));
  host.openFiles.push_back(appPath("part.txt"));
  edit([&](ScriptEditorForm& f) {
    f.scriptText.setText(u"ac");
    // Puts the caret between "a" and "c". Each inserted line ends with CR LF, the last one too, so
    // "c" moves to a line of its own.
    f.scriptText.setSelection(1);
    host.press(ctrl(key::letter('I')));
    EXPECT_EQ(f.scriptText.text(), u"ab1\r\nb2\r\nc");
    // Inserting a file does not make it the window's file, unlike opening one.
    EXPECT_TRUE(f.fileName().empty());
    host.answers.push_back(ui::Answer::No);
    host.press(key::kEscape);
  });
}

TEST_F(ScriptEditorTest, TheExternalEditorEditsTheTextThroughTempTmp) {
  application->externalEditor = u"myedit -n";
  const std::u16string temp = tempFile("temp.tmp");
  // Runs in place of the editor while the window waits. It sees the box's text with a line end
  // added, finds the window disabled, and leaves a changed file with bare line feeds for the
  // window to take back.
  programs->whileRunning = [&] {
    EXPECT_EQ(base::readBytes(temp), "line\r\n");
    EXPECT_FALSE(host.isEnabled(*host.activeForm()));
    ASSERT_TRUE(base::writeText(temp, u"edited\nagain"));
  };
  edit([&](ScriptEditorForm& f) {
    f.scriptText.setText(u"line");
    host.press(ctrl(key::letter('E')));
    EXPECT_EQ(f.scriptText.text(), u"edited\r\nagain\r\n");
    EXPECT_TRUE(host.isEnabled(f));
    host.answers.push_back(ui::Answer::No);
    host.press(key::kEscape);
  });
  // The setting is passed on as typed, options included, and the quoted file path follows it.
  EXPECT_EQ(programs->started,
            std::vector<std::u16string>{u"myedit -n " + platform::quotedArgument(temp)});
  EXPECT_TRUE(base::fileExists(temp));  // left in place
}

TEST_F(ScriptEditorTest, AFileTheExternalEditorLeavesAsItWasGivesTheSavedTextBackUnchanged) {
  application->externalEditor = u"myedit";
  host.saveFiles.push_back(scriptPath(u"mine.vbs"));
  edit([&](ScriptEditorForm& f) {
    f.scriptText.setText(u"line");
    // Saving first clears the unsaved mark that setText raised. Without that, the later check
    // could not tell whether the editor's run had set it.
    host.press(plain(key::function(2)));
    ASSERT_FALSE(f.unsaved());
    host.press(ctrl(key::letter('E')));  // closed without saving
    // The editor is handed "line" with a line end added. Reading that file back would change the
    // box, so an untouched file must leave the text exactly as it was.
    EXPECT_EQ(f.scriptText.text(), u"line");
    EXPECT_FALSE(f.unsaved());
    host.press(key::kEscape);  // nothing to ask
    EXPECT_FALSE(host.isOpen(f));
  });
  // The file was new and nothing was unsaved at the end, so neither the overwrite question nor the
  // closing question may appear.
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
}

TEST_F(ScriptEditorTest, WithoutAnExternalEditorCtrlEDoesNothing) {
  edit([&](ScriptEditorForm& f) {
    f.scriptText.setText(u"line");
    host.press(ctrl(key::letter('E')));
    EXPECT_EQ(f.scriptText.text(), u"line");
    // The text set above is still unsaved, so closing needs an answer even though the editor did
    // not run.
    host.answers.push_back(ui::Answer::No);
    host.press(key::kEscape);
  });
  EXPECT_TRUE(programs->started.empty());
}

TEST_F(ScriptEditorTest, TextThatCannotBeSavedOnClosingKeepsTheWindowOpen) {
  // A plain file takes the place of the script folder, so no file can be created inside it and the
  // save after Yes must fail.
  std::filesystem::remove_all(folder_ / "script");
  ASSERT_TRUE(base::writeText(appPath("script"), u"a file in the way"));
  host.answers = {ui::Answer::Yes, ui::Answer::No};
  edit([&](ScriptEditorForm& f) {
    f.scriptText.focus();
    host.type(u"precious");
    host.press(key::kEscape);
    EXPECT_TRUE(host.isOpen(f));
    EXPECT_EQ(host.messages.back().text, u"ファイルの新規オープンができません");
    EXPECT_EQ(f.scriptText.text(), u"precious");
    // The failed save left the text marked as unsaved, so the question comes again and takes the
    // second queued answer.
    host.press(key::kEscape);  // No: closes without saving
    EXPECT_FALSE(host.isOpen(f));
  });
}

class ScriptRunnerTest : public DeskToolTest {
 protected:
  void SetUp() override {
    DeskToolTest::SetUp();
    // Replaces the opening of documents by a record of path and folder, so no script really runs.
    // Returning false lets the tests show that the runner stays silent about a failure.
    application->openDocument = [this](const std::u16string& path, const std::u16string& folder) {
      opened.push_back(path + u" in " + folder);
      return false;  // a failure is not reported
    };
  }
  void run(std::function<void(ScriptRunnerForm&)> script) {
    openFromMenu<ScriptRunnerForm>(form->menu.runScript, std::move(script));
  }
  void addScripts(std::initializer_list<const char16_t*> names) {
    for (const char16_t* name : names) ASSERT_TRUE(base::writeText(scriptPath(name), u"x\r\n"));
  }
  std::vector<std::u16string> opened;
};

TEST_F(ScriptRunnerTest, ListsLowerCaseScriptsAndRunsTheChosenOneWithEnter) {
  // Two of the five qualify. The upper-case ending, the text file and the name that merely
  // contains ".vbs" must stay out of the list.
  addScripts({u"a.vbs", u"b.bat", u"C.VBS", u"d.txt", u"e.vbs.bak"});
  run([&](ScriptRunnerForm& f) {
    EXPECT_EQ(f.caption(), u"スクリプトを選択して実行");
    std::vector<std::u16string> listed = f.scriptList.items();
    // A folder listing has no fixed order, so a sorted copy is compared.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (std::vector<std::u16string>{u"a.vbs", u"b.bat"}));
    f.scriptList.focus();
    host.press(key::kReturn);  // nothing chosen: nothing runs
    EXPECT_TRUE(opened.empty());
    // Index 1 may be either script, for the same reason. The checks at the end therefore compare
    // the two runs with each other and test the folders, not a particular name.
    f.scriptList.setSelectedIndex(1);
    host.press(key::kReturn);
    EXPECT_EQ(f.focused(), &f.scriptList);
    f.runButton.focus();
    host.press(key::kSpace);
    host.press(key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
  // One run from Enter in the list and one from Space on the button; the Enter with nothing chosen
  // added none.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_TRUE(opened[0].starts_with(application->scriptFolder)) << base::toUtf8(opened[0]);
  EXPECT_TRUE(opened[0].ends_with(u" in " + application->appFolder)) << base::toUtf8(opened[0]);
}

TEST_F(ScriptRunnerTest, AnEmptyScriptFolderIsReportedAndTheListStaysEmpty) {
  // The script does nothing but count, so the message checked below comes from opening the window.
  run([&](ScriptRunnerForm& f) { EXPECT_EQ(f.scriptList.count(), 0u); });
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"ファイルが在りません");
  EXPECT_EQ(host.messages[0].title, u"エラー");
}

TEST_F(ScriptRunnerTest, CtrlEEditsAndCtrlDDeletesTheChosenScript) {
  addScripts({u"my script.vbs", u"b.bat"});
  application->externalEditor = u"myedit";
  run([&](ScriptRunnerForm& f) {
    f.scriptList.focus();
    // Looks the script up by name because the listing order may differ. With two files, it is at
    // index 1 if not at 0.
    const int chosen = f.scriptList.items()[0] == u"my script.vbs" ? 0 : 1;
    f.scriptList.setSelectedIndex(chosen);
    host.press(ctrl(key::letter('E')));
    // The name contains a space, so the path reaches the editor as one argument only when it is
    // quoted.
    EXPECT_EQ(programs->started,
              std::vector<std::u16string>{u"myedit " +
                                          platform::quotedArgument(scriptPath(u"my script.vbs"))});

    // The first Ctrl+D is refused and must leave the file alone; the second is confirmed and
    // deletes it.
    host.answers = {ui::Answer::No, ui::Answer::Yes};
    host.press(ctrl(key::letter('D')));
    EXPECT_TRUE(base::fileExists(scriptPath(u"my script.vbs")));
    said();
    host.press(ctrl(key::letter('D')));
    EXPECT_EQ(host.messages.back().text, u"ファイルを削除しますか");
    EXPECT_EQ(host.messages.back().title, u"削除");
    EXPECT_FALSE(base::fileExists(scriptPath(u"my script.vbs")));
    EXPECT_EQ(f.scriptList.items(), std::vector<std::u16string>{u"b.bat"});
    // After the deletion the remaining script is spoken, so the user hears where the list now
    // stands.
    EXPECT_EQ(said(), std::vector<std::u16string>{u"b.bat"});
    f.close();
  });
}

}  // namespace
}  // namespace app::tools::testing
