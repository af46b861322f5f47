// The report window: what it says, saving, the closing question, the other
// program and the line position.
#include "app/accounts/report_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "app/accounts/account_window_fixture.h"

namespace app::testing {
namespace {

using accounts::ReportForm;
using ui::Answer;
using ui::ctrl;
using ui::plain;
namespace key = ui::key;

// F2 asks for a file name and Ctrl+F2 writes to the name already chosen; the tests below press
// them in that order.
const ui::KeyChord kSaveAs = plain(key::function(2));
const ui::KeyChord kOverwrite = ctrl(key::function(2));

// Each test hands its checks to show() as a script that runs inside the modal window. The script
// has to close the window itself, usually with Escape.
class ReportFormTest : public AccountWindowTest {
 protected:
  // Shows a report with `text` and runs `script` in it.
  void show(const std::u16string& text, std::function<void(ReportForm&)> script) {
    // Registered before showModal(), which returns only once the window has closed. The check
    // after it proves the script was really taken up; without it a window that never opened would
    // pass unnoticed.
    whenShown(script);
    ReportForm report(host, *application, u"カテゴリ別集計", text);
    report.showModal();
    ASSERT_TRUE(host.modalScripts.empty());
  }
  std::u16string path(const char* name) const { return appPath(name); }
};

TEST_F(ReportFormTest, OpensOnTheTextReadWholeWithNothingToSave) {
  show(u"食費 400\r\n合計     400", [&](ReportForm& f) {
    EXPECT_EQ(f.caption(), u"カテゴリ別集計");
    EXPECT_EQ(f.heading.text(), u"カテゴリ別集計");
    EXPECT_TRUE(f.reportText.hasFocus());
    EXPECT_EQ(said(), std::vector<std::u16string>{u"食費 400\r\n合計     400"});
    EXPECT_FALSE(f.changed());
    host.press(kSaveAs);
    // Save as stops before the file dialog while changed() is false.
    EXPECT_TRUE(host.fileDialogs.empty()) << "nothing changed, nothing to save";
    host.press(key::kEscape);
  });
  EXPECT_TRUE(host.messages.empty()) << "closing right after opening asks nothing";
}

TEST_F(ReportFormTest, SaveAsAsksThenOverwriteSaveWritesTheSameFileWithoutAsking) {
  host.saveFiles.push_back(path("report.txt"));
  // Answers the overwrite question, which comes after the file dialog.
  host.answers.push_back(Answer::Yes);
  show(u"3000", [&](ReportForm& f) {
    // Puts the caret behind the four digits, so the typed text is appended: 3000 becomes 3000円.
    // Without this, typing goes in at the start.
    f.reportText.setSelection(4);
    host.type(u"円");
    host.press(kSaveAs);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"上書きしますか");
    EXPECT_EQ(host.messages[0].title, u"上書き");
    EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
    // The file gets one line end after the text, which the box itself does not hold.
    EXPECT_EQ(fileText(path("report.txt")), u"3000円\r\n");
    EXPECT_EQ(lastSaid(), u"保存しました");
    EXPECT_FALSE(f.changed());

    host.type(u"です");
    host.press(kOverwrite);
    EXPECT_EQ(host.messages.size(), 1u) << "no second question";
    EXPECT_EQ(host.fileDialogs.size(), 1u);
    EXPECT_EQ(fileText(path("report.txt")), u"3000円です\r\n");
    host.press(key::kEscape);
  });
  EXPECT_EQ(host.messages.size(), 1u) << "saved: closing asks nothing";
}

TEST_F(ReportFormTest, ACancelledDialogOrANoKeepsTheEarlierFileName) {
  // One entry for each press of save as: a choice, a cancel, a choice. The cancelled dialog asks
  // no overwrite question, so two answers are enough for three presses.
  host.saveFiles = {path("first.txt"), std::nullopt, path("other.txt")};
  host.answers = {Answer::Yes, Answer::No};
  show(u"1", [&](ReportForm& f) {
    host.type(u"2");
    host.press(kSaveAs);
    host.type(u"3");
    host.press(kSaveAs);  // cancelled
    EXPECT_EQ(f.fileName(), path("first.txt"));
    host.press(kSaveAs);  // other.txt, then No
    EXPECT_EQ(f.fileName(), path("first.txt"));
    EXPECT_EQ(host.fileDialogs.back().fileName, path("first.txt")) << "the dialog offers it";
    // The overwrite question comes before anything is written, so No leaves no file behind.
    EXPECT_EQ(fileText(path("other.txt")), u"(none)");
    EXPECT_TRUE(f.changed());
    host.press(kOverwrite);
    // The caret starts at 0 and moves on with the typing: 1, then 21, then 231. This also shows
    // that overwrite went to first.txt, the last name confirmed.
    EXPECT_EQ(fileText(path("first.txt")), u"231\r\n");
    host.press(key::kEscape);
  });
}

TEST_F(ReportFormTest, ClosingAfterTypingAsksAndYesSavesToTheChosenFile) {
  // The order matters: the closing question is asked before the file is chosen, the overwrite
  // question after it.
  host.answers = {Answer::Yes, Answer::Yes};  // save on closing, then overwrite
  host.saveFiles.push_back(path("kept.txt"));
  show(u"600", [&](ReportForm& f) {
    host.type(u"0");
    ASSERT_TRUE(host.clickMenu(f.menu.backToAccountBook));
  });
  ASSERT_GE(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Warning);
  EXPECT_EQ(host.messages[0].title, u"デイリーフ");
  EXPECT_EQ(fileText(path("kept.txt")), u"0600\r\n");

  // Cleared so that the count below is of the second window alone. Its answer queue is empty,
  // which the host takes as No.
  host.messages.clear();
  show(u"600", [&](ReportForm&) {
    host.type(u"0");
    host.press(key::kEscape);  // No: the window closes all the same
  });
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ReportFormTest, ASaveOnClosingThatDoesNotHappenKeepsTheWindowAndItsText) {
  show(u"600", [&](ReportForm& f) {
    host.type(u"0");
    // Escape, the menu item and the close box must all go through the same question. No file
    // choice is queued, so each save ends in a cancelled dialog and the window has to stay open
    // for the next round.
    for (auto close : std::vector<std::function<void()>>{
             [&] { host.press(key::kEscape); },
             [&] { ASSERT_TRUE(host.clickMenu(f.menu.backToAccountBook)); },
             [&] { host.clickCloseBox(); }}) {
      host.answers.push_back(Answer::Yes);  // save, then the file choice is cancelled
      close();
      ASSERT_TRUE(host.isOpen(f));
      EXPECT_EQ(f.reportText.text(), u"0600");
      EXPECT_TRUE(f.changed());
    }
    host.press(key::kEscape);  // No: it closes
  });
}

TEST_F(ReportFormTest, AFailedSaveSaysSoAndKeepsTheTextUnsaved) {
  // The folder is not there, so the write fails after the name was chosen and the overwrite
  // question answered.
  host.saveFiles.push_back(path("missing folder/report.txt"));
  host.answers.push_back(Answer::Yes);
  show(u"1", [&](ReportForm& f) {
    host.type(u"2");
    host.press(kSaveAs);
    // The first message is the overwrite question, the second reports the failed write.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].title, u"エラー");
    EXPECT_TRUE(f.changed());
    // A chosen name is taken over only once the write has succeeded.
    EXPECT_TRUE(f.fileName().empty());
    host.messages.clear();
    host.press(key::kEscape);
    EXPECT_EQ(host.messages.size(), 1u) << "the unsaved-text question";
  });
}

TEST_F(ReportFormTest, AnotherProgramOpensTheTextInTheTemporaryFolder) {
  // Points the temporary folder at the test's own folder, so that the file can be checked and
  // nothing is left elsewhere.
  setenv("TMP", base::toUtf8(appPath("")).c_str(), 1);
  const std::u16string temp = appPath("temp.txt");
  show(u"支出　1\r\n収入　2\r\n収支　1\r\n", [&](ReportForm& f) {
    host.press(ctrl(key::letter('E')));
    EXPECT_EQ(opened, std::vector<std::u16string>{temp});
    // The text already ends in a line end and writing adds one more, so the file reads back as
    // three lines and an empty fourth. Joining those four with line ends between them gives the
    // original text again.
    EXPECT_EQ(fileText(temp), u"支出　1\r\n収入　2\r\n収支　1\r\n\r\n");
    EXPECT_EQ(f.reportText.text(), u"支出　1\r\n収入　2\r\n収支　1\r\n")
        << "refilled from the file: its lines joined, no line end after the last";
    host.press(key::kEscape);
  });
  // The environment belongs to the whole process, so the variable must not outlast this test.
  unsetenv("TMP");
  EXPECT_TRUE(host.messages.empty()) << "the refilled text is the same: nothing to save";
  EXPECT_EQ(fileText(temp), u"(none)") << "closing removes the temporary file";
}

TEST_F(ReportFormTest, LinePositionAndSelectAll) {
  show(u"2024年\r\n4月\r\n支出　800\r\n", [&](ReportForm& f) {
    f.reportText.setSelection(14);  // line 3, before "8"
    host.press(plain(key::function(9)));
    EXPECT_EQ(lastSaid(), u"3の   4");
    // The selection ends at 11 + 4 = 15, which is column 5; its start would give column 1.
    f.reportText.setSelection(11, 4);  // the end of a selection counts
    host.press(plain(key::function(9)));
    EXPECT_EQ(lastSaid(), u"3の   5");
    host.press(ctrl(key::letter('A')));
    EXPECT_EQ(f.reportText.selStart(), 0u);
    EXPECT_EQ(f.reportText.selLength(), f.reportText.text().size());
    ASSERT_TRUE(host.clickMenu(f.menu.edit.copy));
    // The menu item copies by sending Ctrl+C to the focused control, so both the key and its
    // effect are checked.
    EXPECT_EQ(host.sentKeys, std::vector<ui::KeyChord>{ctrl(key::letter('C'))});
    EXPECT_EQ(host.clipboardText(), f.reportText.text());
    host.press(key::kEscape);
  });
}

}  // namespace
}  // namespace app::testing
