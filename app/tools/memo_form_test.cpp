/*
 * Drives the notepad window through a scripted host. Answers and file choices are queued on the
 * host before the key press or click that uses them, and the script passed to openMemo runs while
 * the window is shown. The tests then compare the bytes on disk, the messages shown and the words
 * spoken. Text kept on closing goes to memo.txt, while saved text goes to a chosen file, and the
 * tests tell the two apart.
 */
#include "app/tools/memo_form.h"

#include <gtest/gtest.h>

#include "app/tools/tool_window_fixture.h"
#include "base/files.h"

namespace app::tools::testing {
namespace {

using ui::Answer;
using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

const ui::KeyChord kOpenMemo = ctrl(letter('M'));

class MemoTest : public ToolWindowTest {
 protected:
  // Empty when memo.txt does not exist, which is how a test shows that nothing was appended.
  std::optional<std::string> memoFile() const { return base::readBytes(appPath("memo.txt")); }
  void openMemo(std::function<void(MemoForm&)> script) { openWith<MemoForm>(kOpenMemo, script); }
};

// Two rounds prove appending: a rewrite would leave one "a" line, and a missing line end would
// give "aa".
TEST_F(MemoTest, KeptTextIsAppendedToMemoFileEachTime) {
  for (int time = 0; time < 2; ++time) {
    host.answers.push_back(Answer::Yes);
    openMemo([&](MemoForm& f) {
      // Focus must already be in the text box, since host.type goes to the focused control.
      EXPECT_EQ(host.focused(), &f.memoText);
      EXPECT_TRUE(f.memoText.text().empty());  // always opens empty
      host.type(u"a");
      host.press(ui::key::kEscape);
      EXPECT_FALSE(host.isOpen(f));
    });
  }
  // Each round adds "a" plus one CR LF.
  EXPECT_EQ(memoFile(), std::string("a\r\na\r\n"));
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Warning);
  EXPECT_EQ(host.messages[0].title, u"デイリーフ");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
}

// Covers Esc, the close box and the menu item, first untouched and then, for the latter two, with
// typed text.
TEST_F(MemoTest, EveryWayOfClosingAsksOnlyAfterTyping) {
  // Untouched: nothing is asked, whichever way it closes.
  openMemo([&](MemoForm&) {
    EXPECT_TRUE(said().empty());  // the box says nothing on getting the focus
    host.press(ui::key::kEscape);
  });
  openMemo([&](MemoForm&) { host.clickCloseBox(); });
  openMemo([&](MemoForm& f) { ASSERT_TRUE(host.clickMenu(f.menu.backToSchedule)); });
  // No messages after three closings shows that the changed flag starts false and that opening the
  // window does not set it.
  EXPECT_TRUE(host.messages.empty());
  // Typed, then No: closed, nothing written.
  host.answers = {Answer::No, Answer::Yes};
  openMemo([&](MemoForm& f) {
    host.type(u"x");
    ASSERT_TRUE(host.clickMenu(f.menu.backToSchedule));
    EXPECT_FALSE(host.isOpen(f));
  });
  openMemo([&](MemoForm& f) {
    host.type(u"日本語");
    host.clickCloseBox();
    EXPECT_FALSE(host.isOpen(f));
  });
  // One question for each window with typed text. The "x" answered with No must be missing from
  // the file.
  EXPECT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(memoFile(), base::encodeText(u"日本語\r\n"));
}

// The window may close only when the text was stored or the user gave it up.
TEST_F(MemoTest, FailedAppendKeepsTheWindowAndItsText) {
  ASSERT_TRUE(base::makeFolder(appPath("memo.txt")));  // a folder: no file can be written there
  // Yes to the question, Ok to the error report, then No when the second Esc asks again.
  host.answers = {Answer::Yes, Answer::Ok, Answer::No};
  openMemo([&](MemoForm& f) {
    host.type(u"keep me");
    host.press(ui::key::kEscape);
    ASSERT_TRUE(host.isOpen(f));
    EXPECT_EQ(f.memoText.text(), u"keep me");
    // The question comes first and the failure report second, so index 1 is the report.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].title, u"エラー");
    host.press(ui::key::kEscape);  // asked again; No closes
    EXPECT_FALSE(host.isOpen(f));
  });
}

// One window goes through the save paths in order, and each step relies on the text and file name
// left by the one before.
TEST_F(MemoTest, SaveAsAndOverwriteSave) {
  const std::u16string file = appPath("note.txt");
  openMemo([&](MemoForm& f) {
    host.press(plain(function(2)));  // right after opening: nothing
    EXPECT_TRUE(host.fileDialogs.empty());

    host.type(u"one");
    host.saveFiles.push_back(std::nullopt);  // cancelled
    host.press(plain(function(2)));
    host.saveFiles.push_back(file);
    // No to the overwrite question: nothing is written and the file name stays empty, so a later
    // overwrite save would have no target yet.
    host.answers.push_back(Answer::No);
    host.press(plain(function(2)));
    EXPECT_FALSE(base::fileExists(file));
    EXPECT_TRUE(f.saving.fileName().empty());

    host.saveFiles.push_back(file);
    host.answers.push_back(Answer::Yes);
    host.press(plain(function(2)));
    EXPECT_EQ(base::readBytes(file), std::string("one\r\n"));
    // The question is asked even though the file did not exist before this save.
    EXPECT_EQ(host.messages.back().text, u"上書きしますか");
    EXPECT_EQ(host.messages.back().title, u"上書き");
    EXPECT_EQ(lastSaid(), u"保存しました");
    EXPECT_FALSE(f.saving.changed);
    // The remembered name is what the overwrite save below writes to.
    EXPECT_EQ(f.saving.fileName(), file);

    // The overwrite save writes the same file without a dialog or question.
    const size_t shown = host.fileDialogs.size() + host.messages.size();
    host.type(u"\r\ntwo");
    host.press(ctrl(function(2)));
    // The line end is added to the file and not to the box. Otherwise the text typed after the
    // first save would follow a blank line.
    EXPECT_EQ(base::readBytes(file), std::string("one\r\ntwo\r\n"));
    EXPECT_EQ(host.fileDialogs.size() + host.messages.size(), shown);
    // The dialog offers the file saved last.
    host.type(u"!");
    // Cancelling is enough here, as only the name offered by the dialog is checked.
    host.saveFiles.push_back(std::nullopt);
    host.press(plain(function(2)));
    EXPECT_EQ(host.fileDialogs.back().fileName, file);
    // The "!" typed above set the changed flag again; this save clears it, so Esc closes without
    // asking.
    ASSERT_TRUE(host.clickMenu(f.menu.save));
    host.press(ui::key::kEscape);  // saved: nothing to ask
  });
  // Text saved to a file of its own must not be added to memo.txt as well.
  EXPECT_FALSE(memoFile());
}

// With no file name yet, Ctrl+F2 takes the dialog and the question just as F2 does.
TEST_F(MemoTest, OverwriteSaveWithoutEarlierFileSavesAs) {
  const std::u16string file = appPath("first.txt");
  openMemo([&](MemoForm&) {
    host.type(u"z");
    host.saveFiles.push_back(file);
    host.answers.push_back(Answer::Yes);
    host.press(ctrl(function(2)));
    EXPECT_EQ(base::readBytes(file), std::string("z\r\n"));
  });
}

// An inserted file is only a source of text: saving.fileName() stays empty, so a later save cannot
// overwrite it unasked.
TEST_F(MemoTest, InsertedFileGoesToTheCaretAndLeavesTheSaveTarget) {
  const std::u16string lines = appPath("lines.txt");
  ASSERT_TRUE(base::writeText(lines, u"x\r\ny"));
  openMemo([&](MemoForm& f) {
    host.openFiles.push_back(lines);
    host.press(ctrl(letter('I')));
    // The file's last line has no line end, but the inserted text gets one after each line.
    EXPECT_EQ(f.memoText.text(), u"x\r\ny\r\n");
    EXPECT_TRUE(f.saving.fileName().empty());

    // Replaces a selection.
    f.memoText.setSelection(0, 1);
    host.openFiles.push_back(lines);
    host.press(ctrl(letter('I')));
    // Only the first "x" was selected. The file's two lines take its place and the old "\r\ny\r\n"
    // follows, which makes the blank line.
    EXPECT_EQ(f.memoText.text(), u"x\r\ny\r\n\r\ny\r\n");

    const std::u16string missing = appPath("gone.txt");
    host.openFiles.push_back(missing);
    host.press(ctrl(letter('I')));
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, u"指定された" + missing + u"のファイルは見つかりません");
    EXPECT_EQ(host.messages.back().title, u"エラー");
    // A file that cannot be found leaves the text as it was.
    EXPECT_EQ(f.memoText.text(), u"x\r\ny\r\n\r\ny\r\n");
    f.memoText.setText(u"");
    host.press(ui::key::kEscape);
  });
}

// Insertion leaves the text ending in CR LF. Saving adds a line end to "one" but must not add a
// second one here, or each round trip would grow the file.
TEST_F(MemoTest, AFileInsertedAndSavedBackGainsNoBlankLine) {
  const std::u16string file = appPath("lines.txt");
  ASSERT_TRUE(base::writeText(file, u"x\r\ny\r\n"));
  openMemo([&](MemoForm&) {
    host.openFiles.push_back(file);
    host.press(ctrl(letter('I')));
    host.saveFiles.push_back(file);
    host.answers.push_back(Answer::Yes);
    host.press(plain(function(2)));
  });
  EXPECT_EQ(base::readBytes(file), std::string("x\r\ny\r\n"));
}

TEST_F(MemoTest, LinePositionPadsTheColumnAndEditMenuActsOnTheText) {
  openMemo([&](MemoForm& f) {
    host.type(u"ab\r\ncde");
    host.press(plain(function(9)));
    EXPECT_EQ(lastSaid(), u"2の   4");
    f.memoText.setSelection(1, 4);  // ends before the d
    ASSERT_TRUE(host.clickMenu(f.menu.readLinePosition));
    EXPECT_EQ(lastSaid(), u"2の   2");
    host.press(ctrl(letter('A')));
    EXPECT_EQ(f.memoText.selLength(), f.memoText.text().size());
    ASSERT_TRUE(host.clickMenu(f.menu.edit.copy));
    ASSERT_TRUE(host.clickMenu(f.menu.edit.undo));
    // Copy and undo are carried out by sending their key chords, so the chords are what can be
    // checked.
    EXPECT_EQ(host.sentKeys, (std::vector<ui::KeyChord>{ctrl(letter('C')), ctrl(letter('Z'))}));
    f.memoText.setText(u"");
    host.press(ui::key::kEscape);
  });
}

TEST_F(MemoTest, InputMethodOpensWhenTheOptionSaysSo) {
  // Must be set before the window opens, because load() reads the flag once.
  application->optionFlags.set(core::Flag::ControlImeInput, true);
  openMemo([&](MemoForm& f) {
    EXPECT_EQ(host.inputMethodOpen(f.memoText), std::optional<bool>(true));
    host.press(ui::key::kEscape);
  });
}

}  // namespace
}  // namespace app::tools::testing
