/*
 * Moves the focus about the main form, by calls and by key presses, and compares the exact list of
 * texts spoken. said() hands over what was spoken since its last call, so the tests also call it
 * without looking at the result, to drop what the set-up said. What the daily pane says depends on
 * the read flags left by earlier focus changes, so the order of the steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "app/core/main_form_fixture.h"

namespace app::testing {
namespace {

using base::makeDate;
using FocusTest = MainFormTest;

TEST_F(FocusTest, PanesSayTheirNameAndText) {
  writeNote(u"0731.txt", u"誕生日\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->text2.focus();
  form->text3.focus();
  form->text4.focus();
  form->text5.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"年別\r\n誕生日\r\n", u"月別\r\n", u"週別\r\n",
                                                 u"第5火曜日\r\n"}));
  EXPECT_EQ(form->focusPosition, 6);
}

TEST_F(FocusTest, DailyPaneReadsOnceWithSpeakOnFocus) {
  writeNote(u"20010731.txt", u"会議\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->text1.focus();
  form->text2.focus();
  form->text1.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集\r\n会議\r\n", u"年別\r\n",
                                                 u"予定表の編集"}));
}

TEST_F(FocusTest, DailyPaneWithoutSpeakOnFocusReadsAllNotesOnItsFirstFocus) {
  setOptions({2});
  writeNote(u"20010731.txt", u"会議\r\n");
  writeNote(u"31.txt", u"家賃\r\n");
  start(makeDate(2001, 7, 31));
  said();
  form->text1.focus();
  form->MonthView1.focus();
  // Drops the long first reading; the next visit must then say the title alone.
  said();
  form->text1.focus();
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集"}));
  host.press(ui::key::kTab);  // text2
  host.press(ui::shift(ui::key::kTab));
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"年別", u"予定表の編集"}));
  form->MonthView1.focus();
  host.press(ui::key::kRight);
  host.press(ui::key::kLeft);
  said();
  form->text1.focus();
  // Moving the date there and back makes the notes unread again. Each pane's text is followed by
  // one more line break, so the empty yearly pane adds a single break before 家賃, and the two empty
  // panes after it add two.
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集",
                                                 u"会議\r\n\r\n\r\n家賃\r\n\r\n\r\n\r\n"}));
}

TEST_F(FocusTest, DateLineIsWrittenIntoAnEmptyDailyPaneWhenAsked) {
  setOptions({1, 2, 6});
  start(makeDate(2024, 12, 23));
  said();
  form->text1.focus();
  // The date line is written before the speech is put together, so the same focus already reads it
  // out.
  EXPECT_EQ(form->text1.text(), u"2024年12月23日（月曜日） ");
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"予定表の編集\r\n2024年12月23日（月曜日） "}));
}

TEST_F(FocusTest, DuringATimedStartTheDailyPaneReadsTodaysSchedule) {
  writeNote(u"20010731.txt", u"会議\r\n");
  start(makeDate(2001, 7, 31));
  int ended = 0;
  form->onTimedStartRead = [&ended] { ++ended; };
  application->StartedByOption = true;
  form->text2.focus();
  said();
  form->MonthView1.focus();  // the calendar hands the focus to the daily pane
  EXPECT_EQ(form->focused(), &form->text1);
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"今日の予定"}));
  EXPECT_EQ(ended, 0);  // the notes were already presented by the yearly pane

  form->text2.focus();
  // Cleared after the yearly pane had the focus, not before: that focus sets NotesRead again, and
  // the daily pane would then skip the full reading and the callback.
  form->NotesRead = false;  // as after a date move: nothing presented yet
  form->AllNotesRead = false;
  said();
  form->text1.focus();
  EXPECT_EQ(said(),
            (std::vector<std::u16string>{u"今日の予定", u"会議\r\n\r\n\r\n\r\n\r\n\r\n"}));
  EXPECT_EQ(ended, 1);
}

TEST_F(FocusTest, HolderListAndNoticesBox) {
  setOptions({2, 6, 10});
  start();
  form->list1.setSelectedIndex(0);
  said();
  form->list1.focus();
  EXPECT_EQ(said(), std::vector<std::u16string>{u"ホルダの選択\r\nyorozu"});
  form->text6.setVisible(true);
  form->text6.setEnabled(true);
  form->text6.focus();
  EXPECT_EQ(said(), std::vector<std::u16string>{u"お知らせ予定"});
  EXPECT_EQ(form->focusPosition, 7);
}

TEST_F(FocusTest, CharacterCountsAndCalendarShortcut) {
  start();
  form->text1.focus();
  host.type(u"ab\r\ncd");
  host.press(ui::key::kLeft);
  said();
  host.press(ui::ctrl(ui::key::letter('Y')));
  host.press(ui::ctrl(ui::key::letter('P')));
  // CR and LF count as two characters: "ab", the line break and "cd" make 6, and the caret, one
  // step left of the end, stands after 5.
  EXPECT_EQ(said(), (std::vector<std::u16string>{u"6文字", u"5文字"}));
  host.press(ui::ctrl(ui::key::letter('K')));
  EXPECT_EQ(form->focused(), &form->MonthView1);
}

}  // namespace
}  // namespace app::testing
