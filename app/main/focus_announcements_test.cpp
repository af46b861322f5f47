/*
 * Drives a headless main window by focus moves and key presses and compares what it spoke with the
 * expected list. A call of said() returns the speech since the call before, so a bare said() drops
 * what start-up or the setup steps spoke. Notes and option numbers are put in place before
 * start(), and the loops over several cases close their form before the next one starts.
 */
#include <gtest/gtest.h>

#include "app/main/main_form_fixture.h"

namespace app::main::testing {
namespace {

using base::makeDate;
using FocusTest = MainFormTest;

// 31 July 2001 is the fifth Tuesday of its month, which names the last pane. 0731.txt carries no
// year and belongs to the yearly pane, so that pane alone has text to read.
TEST_F(FocusTest, PanesSayTheirNameAndText) {
  writeNote(u"0731.txt", u"誕生日\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->yearlyPane.focus();
  form->monthlyPane.focus();
  form->weeklyPane.focus();
  form->nthWeekdayPane.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"年別\r\n誕生日\r\n", u"月別\r\n", u"週別\r\n",
                                                 u"第5火曜日\r\n"}));
  EXPECT_EQ(form->focusPlace(), FocusPlace::NthWeekdayPane);
}

// The second visit speaks the name alone, because the first one set notesRead_ and no date move
// came between.
TEST_F(FocusTest, DailyPaneReadsOnceWithSpeakOnFocus) {
  writeNote(u"20010731.txt", u"会議\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->dailyPane.focus();
  form->yearlyPane.focus();
  form->dailyPane.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集\r\n会議\r\n", u"年別\r\n",
                                                 u"予定表の編集"}));
}

TEST_F(FocusTest, DailyPaneWithoutSpeakOnFocusReadsAllNotesOnItsFirstFocus) {
  setOptions({2});
  writeNote(u"20010731.txt", u"会議\r\n");
  writeNote(u"31.txt", u"家賃\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->dailyPane.focus();
  form->calendar.focus();
  said();
  form->dailyPane.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集"}));
  host.press(ui::key::kTab);  // the yearly pane
  host.press(ui::shift(ui::key::kTab));
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"年別", u"予定表の編集"}));
  // Moving a day on and back ends on the same date, yet the move makes the notes unread again, so
  // the next focus reads them in full.
  form->calendar.focus();
  host.press(ui::key::kRight);
  host.press(ui::key::kLeft);
  said();
  form->dailyPane.focus();
  // Five pane texts, each followed by CR LF: 会議 has its own line end, the one added after the
  // daily text and the empty yearly pane's; 家賃 has its own, the one added after the monthly text
  // and those of the weekly and nth-weekday panes.
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集",
                                                 u"会議\r\n\r\n\r\n家賃\r\n\r\n\r\n\r\n"}));
}

// Without the speech object and with SpeakOnFocus off, every focus of the
// daily pane loads the notes again: loading must leave typed text marked.
TEST_F(FocusTest, TypedTextKeepsItsMarkWhenTheDailyPaneLoadsTheNotes) {
  struct Case {
    const char* what;
    std::initializer_list<int> flags;
    bool withoutSpeechObject;
  } cases[] = {
      {"SpeakOnFocus off, no speech object", {2}, true},
      {"SpeakOnFocus off", {2}, false},
      {"no speech object", {2, 6}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the notes the case before saved, which would otherwise be loaded into this one's
    // panes.
    std::filesystem::remove_all(folder_ / "yorozu");
    setOptions(c.flags);
    withoutSpeechObject = c.withoutSpeechObject;
    start(makeDate(2001, 7, 31));
    form->yearlyPane.focus();
    host.type(u"誕生日");
    form->dailyPane.focus();
    host.type(u"会議");
    form->yearlyPane.focus();
    form->dailyPane.focus();
    EXPECT_EQ(form->yearlyPane.text(), u"誕生日");
    EXPECT_EQ(form->dailyPane.text(), u"会議");
    said();
    host.press(ui::key::function(2));
    // The typed text had no line end; saving adds CR LF and writes Shift_JIS.
    EXPECT_EQ(note(u"0731.txt"), std::string("\x92\x61\x90\xB6\x93\xFA\r\n"));
    EXPECT_EQ(note(u"20010731.txt"), std::string("\x89\xEF\x8B\x63\r\n"));
    if (!c.withoutSpeechObject) {
      EXPECT_EQ(said(), std::vector<std::u16string>{u"予定表と年別ファイルを保存しました"});
    }
    form->close();
  }
}

TEST_F(FocusTest, TheDateLineWrittenOnTheFirstFocusMarksTheDailyPane) {
  // With SpeakOnFocus off the first focus also runs loadPanes(), which must leave the mark of the
  // date line.
  for (bool speakOnFocus : {true, false}) {
    SCOPED_TRACE(speakOnFocus ? "SpeakOnFocus on" : "SpeakOnFocus off");
    setOptions(speakOnFocus ? std::initializer_list<int>{1, 2, 6}
                            : std::initializer_list<int>{1, 2});
    start(makeDate(2024, 12, 23));
    form->dailyPane.focus();
    EXPECT_EQ(form->dailyPane.text(), u"2024年12月23日（月曜日） ");
    EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
    form->close();
  }
}

TEST_F(FocusTest, DateLineIsWrittenIntoAnEmptyDailyPaneWhenAsked) {
  setOptions({1, 2, 6});
  start(makeDate(2024, 12, 23));
  said();
  form->dailyPane.focus();
  EXPECT_EQ(form->dailyPane.text(), u"2024年12月23日（月曜日） ");
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集\r\n2024年12月23日（月曜日） "}));
}

TEST_F(FocusTest, DuringATimedStartTheDailyPaneReadsTodaysSchedule) {
  writeNote(u"20010731.txt", u"会議\r\n");
  start(makeDate(2001, 7, 31));
  int ended = 0;
  // Set after start(); the form still sees it because it holds a reference to these features.
  features.timedStartRead = [&ended] { ++ended; };
  application->startedByOption = true;
  form->yearlyPane.focus();
  said();
  form->calendar.focus();  // the calendar hands the focus to the daily pane
  EXPECT_EQ(form->focused(), &form->dailyPane);
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"今日の予定"}));
  EXPECT_EQ(ended, 0);  // the notes were already presented by the yearly pane

  form->yearlyPane.focus();
  said();
  // A date move: nothing presented yet, and the calendar hands the focus on.
  form->moveTo(makeDate(2001, 7, 31));
  EXPECT_EQ(form->focused(), &form->dailyPane);
  // 会議 is followed by six line ends: its own and one for each of the five panes.
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"今日の予定", u"会議\r\n\r\n\r\n\r\n\r\n\r\n"}));
  EXPECT_EQ(ended, 1);
}

TEST_F(FocusTest, ControlImeInputOpensTheInputMethodOfEveryPane) {
  for (bool control : {true, false}) {
    SCOPED_TRACE(control ? "ControlImeInput on" : "ControlImeInput off");
    setOptions(control ? std::initializer_list<int>{2, 4, 6} : std::initializer_list<int>{2, 6});
    start();
    host.inputMethodChanges.clear();
    for (core::Pane pane : core::kPanes) form->paneBox(pane).focus();
    for (core::Pane pane : core::kPanes) {
      // With the flag off no change is recorded at all, which is nullopt and not false.
      EXPECT_EQ(host.inputMethodOpen(form->paneBox(pane)),
                control ? std::optional<bool>(true) : std::nullopt);
    }
    form->close();
  }
}

TEST_F(FocusTest, HolderListAndNoticesBox) {
  setOptions({2, 6, 10});
  start();
  form->holderList.setSelectedIndex(0);
  said();
  form->holderList.focus();
  EXPECT_EQ(said(), std::vector<std::u16string>{u"ホルダの選択\r\nyorozu"});
  form->noticesBox.setVisible(true);
  form->noticesBox.setEnabled(true);
  form->noticesBox.focus();
  EXPECT_EQ(said(), std::vector<std::u16string>{u"お知らせ予定"});
  EXPECT_EQ(form->focusPlace(), FocusPlace::NoticesBox);
}

TEST_F(FocusTest, CharacterCountsAndCalendarShortcut) {
  start();
  form->dailyPane.focus();
  // CR LF counts as two, so the text is 2 + 2 + 2 = 6 long; Left puts the caret before d, after 5.
  host.type(u"ab\r\ncd");
  host.press(ui::key::kLeft);
  said();
  host.press(ui::ctrl(ui::key::letter('Y')));
  host.press(ui::ctrl(ui::key::letter('P')));
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"6文字", u"5文字"}));
  host.press(ui::ctrl(ui::key::letter('K')));
  EXPECT_EQ(form->focused(), &form->calendar);
}

}  // namespace
}  // namespace app::main::testing
