/*
 * Drives the editing commands through the main form's menus and keys, with a fake host that
 * supplies dialog answers from queues and records messages and keys. Tests prepare the daily pane,
 * queue what the next dialog should return, then trigger a command and compare the pane, the
 * speech or the records. The external editor tests add a fake program runner, whose whileRunning
 * callback plays the part of the editor while the command is still waiting for it.
 */
#include "app/main/edit_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/core/fake_programs.h"
#include "app/kit/text_lines.h"
#include "app/main/edit_commands_time_window.h"
#include "app/main/main_form_fixture.h"
#include "platform/shell.h"

namespace app::main::testing {
namespace {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

// Adds two helpers to the main form fixture: a daily pane in a known state, and a fake in place of
// the application's program runner.
class EditCommandsTest : public MainFormTest {
 protected:
  // The daily pane with the text, focused, the caret at `caret`.
  ui::TextBox& dailyWith(const std::u16string& text, size_t caret = 0, size_t length = 0) {
    form->dailyPane.focus();
    form->dailyPane.setText(text);
    form->dailyPane.setSelection(caret, length);
    // Discards what was spoken so far, so that a test sees only the speech its own commands cause.
    said();
    return form->dailyPane;
  }
  core::testing::FakePrograms& fakePrograms() {
    auto fake = std::make_unique<core::testing::FakePrograms>();
    // The reference is taken before the pointer is moved away. The application owns the fake from
    // then on, so the reference is good only until programs is replaced.
    core::testing::FakePrograms& ref = *fake;
    application->programs = std::move(fake);
    return ref;
  }
};

TEST_F(EditCommandsTest, CountsAndLinePositionAreSpoken) {
  start();
  dailyWith(u"ab\r\ncd", 4);
  host.press(ctrl(letter('Y')));
  host.press(ctrl(letter('P')));
  host.press(plain(function(9)));
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"6文字", u"4文字", u"2の1"}));
  // A selection over two lines speaks where it ends.
  form->dailyPane.setSelection(1, 5);
  host.press(plain(function(9)));
  EXPECT_EQ(lastSaid(), u"2の3");
  // On the calendar nothing is spoken.
  form->calendar.focus();
  said();
  host.press(plain(function(9)));
  EXPECT_TRUE(said().empty());
}

TEST_F(EditCommandsTest, LineJumpGoesOnlyToLinesThatExist) {
  start();
  struct Case {
    std::optional<std::u16string> answer;
    size_t caret;
  };
  // The three lines start at offsets 0, 4 and 8. A caret of 1 stands for a refused answer, as it
  // is the start of the selection set before each jump; no line starts there, so the two outcomes
  // cannot be confused.
  const Case cases[] = {{u"0", 1},   {u"-1", 1},        {u"4", 1}, {u"", 1},    {u"  ", 1},
                        {u"abc", 1}, {std::nullopt, 1}, {u"3", 8}, {u"2.9", 4}, {u" 1 ", 0}};
  for (const Case& c : cases) {
    ui::TextBox& pane = dailyWith(u"ab\r\ncd\r\nef", 1, 2);
    host.inputs.push_back(c.answer);
    host.press(ctrl(letter('J')));
    EXPECT_EQ(host.prompts.back().prompt, u"行番号を入れて下さい");
    EXPECT_EQ(pane.selStart(), c.caret) << base::toUtf8(c.answer.value_or(u"(cancel)"));
    // A jump that took place leaves a bare caret, so the two characters selected before must no
    // longer be.
    if (c.caret != 1) {
      EXPECT_EQ(pane.selLength(), 0u);
    }
  }
}

TEST_F(EditCommandsTest, TimeWindowTypesTheTakenTimeAndRepeatsItWhenClosedWithoutChoice) {
  // The entries are half an hour apart: index 3 is 90 minutes, 1:30, and index 47 is 1410 minutes,
  // 23:30.
  EXPECT_EQ(kit::timeTableEntries()[3], u"１時３０分");
  EXPECT_EQ(kit::timeTableEntries()[0], u"０時０分");
  EXPECT_EQ(kit::timeTableEntries()[47], u"２３時３０分");
  start();
  ui::TextBox& pane = dailyWith(u"");
  form->menu.insertTime.click();  // closed at once: nothing taken yet
  EXPECT_EQ(pane.text(), u"");
  host.modalScripts.push_back([this](ui::Form& f) {
    auto& window = dynamic_cast<TimeWindow&>(f);
    EXPECT_EQ(window.caption(), u"予定時間");
    window.timeList.setSelectedIndex(3);
    // One column to the right is 3 + 16 = 19, and 19 half hours make 9:30. The left key returns to
    // index 3 before Enter takes it.
    host.press(ui::key::kRight);  // sixteen rows a column
    EXPECT_EQ(window.timeList.selectedItem(), u"９時３０分");
    host.press(ui::key::kLeft);
    host.press(ui::key::kReturn);
  });
  form->menu.insertTime.click();
  EXPECT_EQ(pane.text(), u"１時３０分");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  form->menu.insertTime.click();  // closed without a choice
  EXPECT_EQ(pane.text(), u"１時３０分１時３０分");
  host.modalScripts.push_back([this](ui::Form& f) {
    // Moving the selection is not a choice: after Esc the time taken earlier is typed again, not
    // entry 5.
    dynamic_cast<TimeWindow&>(f).timeList.setSelectedIndex(5);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  form->menu.insertTime.click();
  // An empty queue shows that the script really ran; without this check its expectations could be
  // skipped unnoticed.
  EXPECT_TRUE(host.modalScripts.empty());
  EXPECT_EQ(pane.text(), u"１時３０分１時３０分１時３０分");
}

TEST_F(EditCommandsTest, ConversionsReplaceOnlyTheSelection) {
  start();
  ui::TextBox& pane = dailyWith(u"abｶﾞ", 0);
  form->menu.toFullWidth.click();  // nothing selected
  EXPECT_EQ(pane.text(), u"abｶﾞ");
  // Selects "b" and the two half-width characters ｶ and ﾞ, leaving "a" outside. The later
  // conversions rely on the result staying selected, so none of them selects again.
  pane.setSelection(1, 3);
  form->menu.toFullWidth.click();
  EXPECT_EQ(pane.text(), u"aｂガ");
  EXPECT_EQ(pane.selectedText(), u"ｂガ");
  form->menu.toHiragana.click();
  EXPECT_EQ(pane.text(), u"aｂが");
  form->menu.toUpperCase.click();
  EXPECT_EQ(pane.text(), u"aＢが");
}

TEST_F(EditCommandsTest, FileInsertionPutsEveryLineWithItsLineEndAtTheCaret) {
  start();
  const std::u16string file = appPath("insert.txt");
  ASSERT_TRUE(base::replaceFile(file, "one\ntwo"));
  ui::TextBox& pane = dailyWith(u"[]", 1);
  host.openFiles.push_back(file);
  host.press(ctrl(letter('I')));
  // The caret stood between the brackets. The file's bare line feeds arrive as CR LF, and "two"
  // gets a line end although the file has none after it.
  EXPECT_EQ(pane.text(), u"[one\r\ntwo\r\n]");

  // A file that does not exist brings one error message and leaves the pane as the first insertion
  // left it.
  host.openFiles.push_back(appPath("gone.txt"));
  host.press(ctrl(letter('I')));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            u"指定された" + appPath("gone.txt") + u"のファイルは見つかりません");
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_EQ(pane.text(), u"[one\r\ntwo\r\n]");
  host.openFiles.push_back(std::nullopt);  // cancelled
  host.press(ctrl(letter('I')));
  EXPECT_EQ(pane.text(), u"[one\r\ntwo\r\n]");
}

TEST_F(EditCommandsTest, EditingKeysGoToTheLastFocusedPane) {
  start();
  dailyWith(u"abc");
  form->menu.edit.cut.click();
  form->menu.edit.undo.click();
  // Checks which chords were sent and in what order, not what they do to the text.
  EXPECT_EQ(host.sentKeys, (std::vector<ui::KeyChord>{ctrl(letter('X')), ctrl(letter('Z'))}));
  EXPECT_EQ(host.focused(), &form->dailyPane);
}

TEST_F(EditCommandsTest, FixedPhrasesWithoutAnyFileSayNoneAreRegistered) {
  start();
  form->menu.callPhrase.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"定型文が登録されていません。");
}

// Points TEMP at the test's own folder, so that the temporary file appears where tempFile looks
// for it, and restores the variable afterwards because the environment is shared by the whole
// process.
class ExternalEditorTest : public EditCommandsTest {
 protected:
  ExternalEditorTest() {
    const char* old = std::getenv("TEMP");
    // The value is copied before setenv, which may invalidate the pointer that getenv returned.
    if (old != nullptr) oldTemp_ = old;
    setenv("TEMP", folder_.string().c_str(), 1);
  }
  ~ExternalEditorTest() override {
    if (oldTemp_) {
      setenv("TEMP", oldTemp_->c_str(), 1);
    } else {
      // A variable that was not set before is removed again, not left as an empty string.
      unsetenv("TEMP");
    }
  }
  void startWithEditor() {
    setOptions({3});
    start();
    application->externalEditor = u"myedit -n";
  }
  std::u16string tempFile() const { return appPath("yotei.tmp"); }
  std::optional<std::string> oldTemp_;
};

TEST_F(ExternalEditorTest, ThePaneGetsTheEditedTextBack) {
  startWithEditor();
  core::testing::FakePrograms& programs = fakePrograms();
  // Runs in the middle of the command, the one moment when the temporary file exists, the pane is
  // empty and the window is disabled. An ASSERT in here leaves only the lambda, not the test.
  programs.whileRunning = [&] {
    EXPECT_EQ(base::readBytes(tempFile()), std::string("abc\r\n"));
    EXPECT_EQ(form->dailyPane.text(), u"");
    EXPECT_FALSE(host.isEnabled(*form)) << "the main window waits for the editor";
    ASSERT_TRUE(base::replaceFile(tempFile(), "abc\nxyz"));
  };
  dailyWith(u"abc");
  host.press(ctrl(letter('E')));
  ASSERT_EQ(programs.started.size(), 1u);
  // The configured command keeps its own argument, and the quoted path follows it.
  EXPECT_EQ(programs.started[0], u"myedit -n " + platform::quotedArgument(tempFile()));
  // The editor left "abc\nxyz" without a final line end; the pane receives CR LF and one after the
  // last line too.
  EXPECT_EQ(form->dailyPane.text(), u"abc\r\nxyz\r\n");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  EXPECT_FALSE(base::fileExists(tempFile()));
  EXPECT_TRUE(host.isEnabled(*form));
}

TEST_F(ExternalEditorTest, TheTextStaysWhenTheEditorCannotRunOrTempIsMissing) {
  startWithEditor();
  core::testing::FakePrograms& programs = fakePrograms();
  programs.canStart = false;
  dailyWith(u"keep me");
  host.press(ctrl(letter('E')));
  EXPECT_EQ(form->dailyPane.text(), u"keep me");
  EXPECT_EQ(lastSaid(), u"外部エディタを起動できませんでした");
  EXPECT_FALSE(base::fileExists(tempFile()));

  // The second half lets the editor start again, so that the missing TEMP is the sole reason for
  // nothing happening. The list is cleared to make its emptiness count for this key press alone.
  unsetenv("TEMP");
  programs.canStart = true;
  programs.started.clear();
  host.press(ctrl(letter('E')));
  EXPECT_EQ(form->dailyPane.text(), u"keep me");
  EXPECT_TRUE(programs.started.empty());
  EXPECT_NE(lastSaid().find(u"TEMP"), std::u16string::npos);
}

TEST_F(ExternalEditorTest, ThePaneIsMarkedChangedOnlyWhenItsTextComesBackDifferent) {
  enum class Editor {
    ClosedWithoutSaving,
    ReturnsTheSameText,
    ReturnsOtherText,
    CannotStart,
    LosesTheFile
  };
  struct Case {
    const char* name;
    Editor editor;
    bool changedBefore;
    bool savedMeanwhile;  // automatic saving while the editor runs
    bool changedAfter;
  };
  // The pane's changed mark should survive a round trip that brings the same text back, unless
  // automatic saving stored the text meanwhile. The last two rows differ in just that: the mark
  // stays in the first and is gone in the second.
  const Case cases[] = {
      {"closed without saving", Editor::ClosedWithoutSaving, false, false, false},
      {"closed without saving, a changed pane", Editor::ClosedWithoutSaving, true, false, true},
      {"the same text", Editor::ReturnsTheSameText, false, false, false},
      {"the same text, saved meanwhile", Editor::ReturnsTheSameText, false, true, false},
      {"other text", Editor::ReturnsOtherText, false, false, true},
      {"no editor", Editor::CannotStart, false, false, false},
      {"the file gone", Editor::LosesTheFile, false, false, false},
      {"the same text of a changed pane", Editor::ReturnsTheSameText, true, false, true},
      {"the same text of a changed pane, saved meanwhile", Editor::ReturnsTheSameText, true, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round writes the note afresh and opens a new form, so neither text nor marks carry over
    // from the row before.
    writeNote(u"20010731.txt", u"abc");
    if (c.savedMeanwhile) {
      setOptions({3, 15});
    } else {
      setOptions({3});
    }
    start();
    application->externalEditor = u"myedit";
    core::testing::FakePrograms& programs = fakePrograms();
    form->dailyPane.focus();
    if (c.changedBefore) host.type(u"!");
    const std::u16string before = form->dailyPane.text();
    // What is on disk now, which differs from the pane's text when something was typed above.
    const std::u16string savedBefore = base::decodeText(*note(u"20010731.txt"));
    programs.canStart = c.editor != Editor::CannotStart;
    programs.whileRunning = [&] {
      // Meanwhile the note holds its text: saving writes it, never the empty pane.
      host.advance(application->autoSaveSeconds * 1000);
      // The file takes the pane's earlier text only if there was a change and automatic saving is
      // on; in the other rows it must stay as it was.
      EXPECT_EQ(base::decodeText(*note(u"20010731.txt")),
                c.changedBefore && c.savedMeanwhile ? before : savedBefore);
      switch (c.editor) {
        case Editor::ClosedWithoutSaving:
          break;
        case Editor::ReturnsTheSameText:
          ASSERT_TRUE(base::replaceFile(tempFile(), base::encodeText(before)));
          break;
        case Editor::ReturnsOtherText:
          ASSERT_TRUE(base::replaceFile(tempFile(), "xyz"));
          break;
        case Editor::LosesTheFile:
          (void)base::removeFile(tempFile());
          break;
        // Listed so that the switch names every enumerator; this row is meant to end before an
        // editor runs.
        case Editor::CannotStart:
          break;
      }
    };
    host.press(ctrl(letter('E')));
    // Different text alone replaces the pane's content. The other outcomes, a lost file and a
    // failed start included, must give back exactly what was there.
    EXPECT_EQ(form->dailyPane.text(), c.editor == Editor::ReturnsOtherText ? u"xyz\r\n" : before);
    EXPECT_EQ(form->notes().changed(core::Pane::Daily), c.changedAfter);
    form->close();
  }
}

TEST_F(ExternalEditorTest, NothingHappensWithoutTheOption) {
  start();
  // The command is set on purpose, so that the option alone decides that no program starts.
  application->externalEditor = u"myedit";
  core::testing::FakePrograms& programs = fakePrograms();
  dailyWith(u"abc");
  host.press(ctrl(letter('E')));
  EXPECT_TRUE(programs.started.empty());
  EXPECT_EQ(form->dailyPane.text(), u"abc");
}

}  // namespace
}  // namespace app::main::testing
