/*
 * Drives the whole main window through simulated keys and a simulated clock, then compares the
 * note files, the spoken texts and the message boxes. Unless a test names another date, the window
 * stands on Tuesday 31 July 2001, which decides the files the panes use: 20010731.txt, 0731.txt,
 * 31.txt, Tuesday.txt and k5 3.txt. Files that should be loaded are written before start().
 * Calling said() returns what was spoken since the last call and forgets it, so a bare call
 * discards earlier speech. Answers to message boxes are queued in host.answers before the key that
 * raises them.
 */
#include <gtest/gtest.h>

#include "app/core/immutable_file.h"
#include "app/main/main_form_fixture.h"
#include "base/testing/unreadable_file.h"

namespace app::main::testing {
namespace {

class NoteStoreTest : public MainFormTest {
 protected:
  // Replaces the pane's whole text as the user does.
  void retype(core::Pane pane, const std::u16string& text) {
    // The keys go to the focused control, so the pane must have the focus before Ctrl+A selects
    // its text for replacement.
    form->paneBox(pane).focus();
    host.press(ui::ctrl(ui::key::letter('A')));
    host.type(text);
  }
};

TEST_F(NoteStoreTest, LoadingAddsLineEndsAndLeavesThePaneUnchanged) {
  writeNote(u"20010731.txt", u"abc\r\ndef");
  // The bytes are 予定 in the notes' code page, ended by a lone line feed. The pane must show it
  // with a full carriage return and line feed.
  writeNoteBytes(u"Tuesday.txt", "\x97\x5C\x92\xE8\n");
  start();
  EXPECT_EQ(form->dailyPane.text(), u"abc\r\ndef\r\n");
  EXPECT_EQ(form->weeklyPane.text(), u"予定\r\n");
  EXPECT_FALSE(form->notes().anyChanged());
  // F2 saves the changed panes. The line end added on loading exists only in the pane and must not
  // count as a change.
  host.press(ui::key::function(2));
  EXPECT_EQ(note(u"20010731.txt"), std::string("abc\r\ndef"));  // not written back
}

// Neither note has a file yet, so no overwrite question is due. The daily pane speaks its first
// word and the monthly pane its joining word, in a single announcement.
TEST_F(NoteStoreTest, SaveWritesChangedPanesAndSpeaksTheirWords) {
  start();
  form->dailyPane.focus();
  host.type(u"会議");
  form->monthlyPane.focus();
  host.type(u"家賃");
  said();
  host.press(ui::key::function(2));
  EXPECT_EQ(said(), std::vector<std::u16string>{u"予定表と月別ファイルを保存しました"});
  // 会議 in the code page's bytes, with the line end that saving adds to the typed text.
  EXPECT_EQ(note(u"20010731.txt"), std::string("\x89\xEF\x8B\x63\r\n"));
  EXPECT_EQ(note(u"31.txt"), std::string("\x89\xC6\x92\xC0\r\n"));
  EXPECT_FALSE(form->notes().anyChanged());
  EXPECT_TRUE(host.messages.empty());
}

// Two changed panes with existing files take different ways: the daily one has new text and asks
// before overwriting, the yearly one is empty and its file is deleted.
TEST_F(NoteStoreTest, OverwriteQuestionsAndDeletionOfEmptiedNotes) {
  writeNote(u"20010731.txt", u"old\r\n");
  writeNote(u"0731.txt", u"year\r\n");
  start();
  form->dailyPane.focus();
  host.press(ui::ctrl(ui::key::letter('A')));
  host.type(u"new");
  form->yearlyPane.focus();
  host.press(ui::ctrl(ui::key::letter('A')));
  host.press(ui::key::kDelete);
  said();
  // A single answer is enough, because only the daily pane asks.
  host.answers = {ui::Answer::No};
  host.press(ui::key::function(2));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"予定表を上書きしますか");
  EXPECT_EQ(host.messages[0].title, u"上書き");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(note(u"20010731.txt"), std::string("old\r\n"));
  EXPECT_FALSE(note(u"0731.txt"));  // emptied yearly note deleted without a word
  EXPECT_TRUE(said().empty());
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));  // declined: still marked

  // The declined pane kept its mark, so a second F2 asks again and this time writes.
  host.answers = {ui::Answer::Yes};
  host.press(ui::key::function(2));
  EXPECT_EQ(note(u"20010731.txt"), std::string("new\r\n"));
  EXPECT_EQ(said(), std::vector<std::u16string>{u"予定表ファイルを保存しました"});
}

// Typing and erasing a character leaves the pane empty but marked as changed. With no file to
// delete, saving creates one that holds just a line end.
TEST_F(NoteStoreTest, ChangedThenEmptiedPaneWithoutFileIsSavedAsOneLineEnd) {
  start();
  form->nthWeekdayPane.focus();
  host.type(u"x");
  host.press(ui::key::kBack);
  said();
  host.press(ui::key::function(2));
  // 31 July 2001 is the fifth Tuesday of its month. Tuesday is day 3 when Sunday is 1, which gives
  // k5 3.
  EXPECT_EQ(note(u"k5 3.txt"), std::string("\r\n"));
  EXPECT_EQ(said(), std::vector<std::u16string>{u"週間別ファイルを保存しました"});
}

TEST_F(NoteStoreTest, EveryPaneAsksItsOwnQuestionAndIsJoinedByItsWord) {
  for (core::Pane pane : core::kPanes) {
    // Each pane needs an existing file, since only overwriting raises a question.
    writeNote(core::noteFileName(pane, base::makeDate(2001, 7, 31)), u"old\r\n");
  }
  start();
  for (core::Pane pane : core::kPanes) retype(pane, u"new");
  said();
  // One Yes for each of the five questions, which come in the order of the panes.
  host.answers.assign(5, ui::Answer::Yes);
  host.press(ui::key::function(2));
  std::vector<std::u16string> questions;
  for (const auto& m : host.messages) {
    EXPECT_EQ(m.title, u"上書き");
    EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
    questions.push_back(m.text);
  }
  EXPECT_EQ(questions, (std::vector<std::u16string>{
                           u"予定表を上書きしますか", u"年別ファイルを上書きしますか",
                           u"月別ファイルを上書きしますか", u"週別ファイルを上書きしますか",
                           u"週間ファイルを上書きしますか"}));
  EXPECT_EQ(said(),
            std::vector<std::u16string>{u"予定表と年別と月別と週別と週間別ファイルを保存しました"});
  for (core::Pane pane : core::kPanes) {
    EXPECT_EQ(note(core::noteFileName(pane, base::makeDate(2001, 7, 31))), std::string("new\r\n"));
  }
  // retype left the focus in the last pane, and saving does not move it while the option to return
  // to the calendar is off.
  EXPECT_EQ(form->focused(), &form->nthWeekdayPane);  // the focus stays in the pane
}

// The daily pane is left out of these cases, so another pane comes first and must use its plain
// word instead of the one that begins with と.
TEST_F(NoteStoreTest, TheFirstPaneSavedSaysItsNameAndTheOthersJoinIt) {
  struct Case {
    std::vector<core::Pane> changed;
    std::u16string said;
  } cases[] = {
      {{core::Pane::Yearly}, u"年別ファイルを保存しました"},
      {{core::Pane::Monthly}, u"月別ファイルを保存しました"},
      {{core::Pane::Weekly}, u"週別ファイルを保存しました"},
      {{core::Pane::NthWeekday}, u"週間別ファイルを保存しました"},
      {{core::Pane::Monthly, core::Pane::Weekly}, u"月別と週別ファイルを保存しました"},
      {{core::Pane::Yearly, core::Pane::NthWeekday}, u"年別と週間別ファイルを保存しました"},
  };
  for (const auto& c : cases) {
    // The notes of the case before are removed, or saving would find existing files and ask before
    // overwriting them.
    std::filesystem::remove_all(folder_ / "yorozu");
    start();
    for (core::Pane pane : c.changed) retype(pane, u"x");
    said();
    host.press(ui::key::function(2));
    EXPECT_EQ(said(), std::vector<std::u16string>{c.said}) << base::toUtf8(c.said);
    EXPECT_TRUE(host.messages.empty());
    form->close();
  }
}

// The failure of the daily pane must not stop the monthly one from being saved and announced.
TEST_F(NoteStoreTest, FailedSaveKeepsTheTextAndTheMarkAndSaysSo) {
  start();
  // A folder with the note's name makes writing the file fail. It is created after start(), so
  // loading saw no note there.
  std::filesystem::create_directories(folder_ / "yorozu" / "20010731.txt");  // in the way
  form->dailyPane.focus();
  host.type(u"大事な予定");
  form->monthlyPane.focus();
  host.type(u"家賃");
  said();
  host.press(ui::key::function(2));
  EXPECT_EQ(form->dailyPane.text(), u"大事な予定");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, notePath(u"20010731.txt") + u"に保存できませんでした");
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_EQ(host.messages[0].icon, ui::Icon::Error);
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(said(), std::vector<std::u16string>{u"月別ファイルを保存しました"});
}

// An emptied note is saved by deleting its file. When that fails, the pane must keep its mark and
// nothing may be announced as saved.
TEST_F(NoteStoreTest, AnEmptiedNoteThatCannotBeDeletedStaysMarkedAndSaysSo) {
  writeNote(u"20010731.txt", u"old\r\n");
  start();
  const auto locked = core::testing::ImmutableFile::make(folder_ / "yorozu" / "20010731.txt");
  // Depends on the file system and the rights of the running user, so the test is skipped where
  // the file can still be deleted.
  if (!locked) GTEST_SKIP() << "the file system cannot make a file undeletable here";
  retype(core::Pane::Daily, u"");
  said();
  host.press(ui::key::function(2));
  EXPECT_EQ(note(u"20010731.txt"), std::string("old\r\n"));
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  ASSERT_EQ(host.messages.size(), 1u) << ui::headless::describe(host.messages);
  EXPECT_EQ(host.messages[0].text, notePath(u"20010731.txt") + u"に保存できませんでした");
  EXPECT_TRUE(said().empty());
}

TEST_F(NoteStoreTest, ANoteThatCannotBeReadIsReportedAndNotSavedOver) {
  writeNote(u"20010731.txt", u"大事な予定\r\n");
  // Barred before start(), because the note is read when the window opens.
  const auto barred = base::testing::UnreadableFile::make(folder_ / "yorozu" / "20010731.txt");
  if (!barred) GTEST_SKIP() << "no file can be made unreadable here";
  start();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, notePath(u"20010731.txt") + u"を読み込めませんでした");
  form->dailyPane.focus();
  host.type(u"上書き");
  host.answers = {ui::Answer::Yes};
  host.press(ui::key::function(2));
  // Only the last message is compared, so a question asked on the way to the failure does not
  // matter.
  EXPECT_EQ(host.messages.back().text, notePath(u"20010731.txt") + u"に保存できませんでした");
  EXPECT_EQ(form->dailyPane.text(), u"上書き");
}

TEST_F(NoteStoreTest, ReturnToCalendarAfterSave) {
  // Option 14 sends the focus back to the calendar after a save.
  setOptions({2, 6, 14});
  start();
  form->dailyPane.focus();
  host.type(u"会議");
  host.press(ui::key::function(2));
  EXPECT_FALSE(form->notes().anyChanged());
  EXPECT_EQ(form->focused(), &form->calendar);
}

// The first character has no place in the notes' code page, so it is lost if the note is simply
// converted.
TEST_F(NoteStoreTest, TextOutsideTheCodePageIsKept) {
  start();
  form->dailyPane.focus();
  host.type(u"𠮷野家で昼食");
  host.press(ui::key::function(2));
  // Moving away and back makes the pane read the note again. The line end in the expected text was
  // not typed, so it shows that the text came from the file.
  form->moveTo(base::makeDate(2001, 8, 1));
  form->moveTo(base::makeDate(2001, 7, 31));
  EXPECT_EQ(form->dailyPane.text(), u"𠮷野家で昼食\r\n");
}

// Automatic saving differs from F2 in three ways: it overwrites without asking, says nothing, and
// writes an emptied note as a line end instead of deleting its file.
TEST_F(NoteStoreTest, AutomaticSavingWritesWithoutQuestionsOrSpeech) {
  std::string option(32, '\0');
  // Each option takes two bytes, so option n starts at 2 * (n - 1). Offset 28 is option 15,
  // automatic saving; the others stay off.
  option[2 * 14] = 1;
  ASSERT_TRUE(base::replaceFile(appPath("option.dat"), option));
  // Only the whole part counts: 20.7 gives 20 seconds. Nothing may be written at 19999
  // milliseconds, and the next one completes the 20000.
  ASSERT_TRUE(base::replaceFile(appPath("autosave.dat"), "20.7"));
  writeNote(u"20010731.txt", u"old\r\n");
  start();
  form->dailyPane.focus();
  host.press(ui::ctrl(ui::key::letter('A')));
  host.press(ui::key::kDelete);
  said();
  host.advance(19999);
  EXPECT_EQ(note(u"20010731.txt"), std::string("old\r\n"));
  host.advance(1);
  EXPECT_EQ(note(u"20010731.txt"), std::string("\r\n"));  // emptied, not deleted
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(said().empty());
  EXPECT_FALSE(form->notes().anyChanged());
}

// A failed automatic save shows no message. The mark stays, so the next tick finds the pane still
// to be saved.
TEST_F(NoteStoreTest, AFailedAutomaticSaveKeepsTheMarkAndTriesAgain) {
  setOptions({2, 6, 15});
  ASSERT_TRUE(base::replaceFile(appPath("autosave.dat"), "30"));
  start();
  std::filesystem::create_directories(folder_ / "yorozu" / "20010731.txt");  // in the way
  form->dailyPane.focus();
  host.type(u"会議");
  host.advance(30000);
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  EXPECT_TRUE(host.messages.empty());
  // With the folder gone, the tick at 60 seconds can write what the one at 30 seconds could not.
  std::filesystem::remove(folder_ / "yorozu" / "20010731.txt");
  host.advance(30000);
  EXPECT_FALSE(form->notes().changed(core::Pane::Daily));
  EXPECT_EQ(note(u"20010731.txt"), std::string("\x89\xEF\x8B\x63\r\n"));
}

// 8 January 2024 is the second Monday of January, a holiday, so its name follows the weekday.
TEST_F(NoteStoreTest, DateLineWithHolidayAtTheCaret) {
  start(base::makeDate(2024, 1, 8));
  form->yearlyPane.focus();
  host.type(u"[]");
  // Puts the caret between the brackets, which shows that the line is inserted there and not at
  // the end.
  host.press(ui::key::kLeft);
  form->menu.insertDate.click();
  EXPECT_EQ(form->yearlyPane.text(), u"[2024年1月8日（月曜日） 成人の日]");
  EXPECT_TRUE(form->notes().changed(core::Pane::Yearly));
}

// Today itself counts as the next date: 0731.txt gives 31 July 2001 on that day, but 31 July 2002
// one day later. Dates that do not exist are passed over, so 0229.txt waits for 2004, 31.txt skips
// April, and k5 3.txt finds its next fifth Tuesday on 30 October.
TEST_F(NoteStoreTest, NextDateOfANoteFile) {
  struct Case {
    base::Date today;
    std::u16string file;
    core::Pane pane;
    base::Date expected;
  } cases[] = {
      {base::makeDate(2001, 3, 1), u"0229.txt", core::Pane::Yearly, base::makeDate(2004, 2, 29)},
      {base::makeDate(2001, 7, 31), u"0731.txt", core::Pane::Yearly, base::makeDate(2001, 7, 31)},
      {base::makeDate(2001, 8, 1), u"0731.txt", core::Pane::Yearly, base::makeDate(2002, 7, 31)},
      {base::makeDate(2001, 4, 1), u"31.txt", core::Pane::Monthly, base::makeDate(2001, 5, 31)},
      {base::makeDate(2001, 7, 31), u"friday.txt", core::Pane::Weekly, base::makeDate(2001, 8, 3)},
      {base::makeDate(2001, 7, 31), u"Tuesday.txt", core::Pane::Weekly, base::makeDate(2001, 7, 31)},
      // Windows file names ignore letter case.
      {base::makeDate(2001, 7, 31), u"FRIDAY.txt", core::Pane::Weekly, base::makeDate(2001, 8, 3)},
      {base::makeDate(2001, 7, 31), u"tuesday.txt", core::Pane::Weekly, base::makeDate(2001, 7, 31)},
      {base::makeDate(2001, 7, 31), u"k5 3.txt", core::Pane::NthWeekday, base::makeDate(2001, 7, 31)},
      {base::makeDate(2001, 8, 1), u"k5 3.txt", core::Pane::NthWeekday, base::makeDate(2001, 10, 30)},
      {base::makeDate(2001, 7, 31), u"20011224.txt", core::Pane::Daily, base::makeDate(2001, 12, 24)},
  };
  for (const auto& c : cases) {
    // Each case opens a window with its own today, since the search starts from that date and not
    // from the selected one.
    start(c.today);
    form->jumpToNextDateOf(c.file, c.pane);
    EXPECT_EQ(form->selectedDate(), c.expected) << base::toUtf8(c.file);
    EXPECT_EQ(form->focused(), &form->paneBox(c.pane)) << base::toUtf8(c.file);
    form->close();
  }
}

TEST_F(NoteStoreTest, NextDateAnnouncesTheDateFirstAndEndsForUnknownShapes) {
  start(base::makeDate(2001, 7, 31));
  said();
  form->jumpToNextDateOf(u"0801.txt", core::Pane::Yearly);
  // The date and the pane's name must come as one spoken text, with the date first.
  EXPECT_EQ(said(), std::vector<std::u16string>{u"2001年8月1日(水曜日) \r\n年別\r\n"});
  form->yearlyPane.setText(u"書きかけ");
  // These shapes match no date: there is no ninth weekday in a month, no day 32 and no month 13.
  // The search has to end for each of them instead of going on through the calendar.
  for (const char16_t* odd : {u"someday.txt", u"k9 1.txt", u"32.txt", u"1399.txt", u"k", u"x"}) {
    form->jumpToNextDateOf(odd, core::Pane::Yearly);  // must come back, the panes as they were
    EXPECT_EQ(form->selectedDate(), base::makeDate(2001, 8, 1)) << base::toUtf8(odd);
    EXPECT_EQ(said(), std::vector<std::u16string>{u"見つかりません"});
    EXPECT_EQ(form->yearlyPane.text(), u"書きかけ");
  }
  form->yearlyPane.setText(u"");
  // Takes the focus out of the yearly pane, so that the jump moves it there again and the pane
  // speaks.
  form->calendar.focus();
  said();
  form->jumpToNextDateOf(u"0731.txt", core::Pane::Yearly);
  EXPECT_EQ(said().back(), u"2001年7月31日(火曜日) 今日の日付\r\n年別\r\n");
}

}  // namespace
}  // namespace app::main::testing
