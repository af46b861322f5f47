/*
 * Drives the main form through key presses on a scripted host and checks the date reached, the
 * prompts and messages shown, and the words spoken. Answers to prompts are queued in host.inputs
 * and those to message boxes in host.answers before the key is pressed. The tests go from plain
 * moves through the save question and the two prompts to the note search and the lock during a
 * jump. Notes are written to the folder beforehand when a test needs them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/core/immutable_file.h"
#include "app/main/main_form_fixture.h"
#include "ui/tests/calendar_step_cases.h"

namespace app::main::testing {
namespace {

namespace key = ui::key;
using base::makeDate;
class CalendarTest : public MainFormTest {
 protected:
  // Where `chord` takes the calendar from `from`.
  base::Date dateAfter(const base::Date& from, const ui::KeyChord& chord) {
    // The form starts on a fixed day and only then moves to `from`, so each case begins from the
    // same state. It is closed at the end because the next case starts another.
    start(makeDate(2001, 7, 31));
    form->moveTo(from);
    host.press(chord);
    const base::Date reached = form->selectedDate();
    form->close();
    return reached;
  }
};

// 31 July 2001 is a Tuesday, weekday 3, so the weekday keys with 3 move exactly a week. Shift+Left
// on a Sunday and Shift+Right on a Saturday stay where they are.
TEST_F(CalendarTest, KeysMoveTheDate) {
  struct Case {
    base::Date from;
    ui::KeyChord chord;
    base::Date to;
  } cases[] = {
      {makeDate(2001, 3, 31), ui::plain(key::kPageUp), makeDate(2001, 2, 28)},
      {makeDate(2004, 3, 31), ui::plain(key::kPageUp), makeDate(2004, 2, 29)},
      {makeDate(2004, 2, 29), ui::ctrl(key::kPageUp), makeDate(2003, 3, 1)},
      {makeDate(2004, 1, 31), ui::plain(key::kPageDown), makeDate(2004, 2, 29)},
      {makeDate(2004, 2, 29), ui::ctrl(key::kPageDown), makeDate(2005, 3, 1)},
      {makeDate(2001, 7, 18), ui::plain(key::kHome), makeDate(2001, 7, 1)},
      {makeDate(2004, 2, 3), ui::plain(key::kEnd), makeDate(2004, 2, 29)},
      {makeDate(2001, 7, 29), ui::shift(key::kLeft), makeDate(2001, 7, 29)},  // a Sunday
      {makeDate(2001, 7, 31), ui::shift(key::kLeft), makeDate(2001, 7, 29)},
      {makeDate(2001, 7, 31), ui::shift(key::kRight), makeDate(2001, 8, 4)},
      {makeDate(2001, 8, 4), ui::shift(key::kRight), makeDate(2001, 8, 4)},
      {makeDate(2001, 7, 31), ui::plain(key::kLeft), makeDate(2001, 7, 30)},
      {makeDate(2001, 7, 31), ui::ctrlShift(key::kLeft), makeDate(2001, 7, 30)},
      {makeDate(2001, 7, 31), ui::plain(key::kRight), makeDate(2001, 8, 1)},
      {makeDate(2001, 7, 31), ui::plain(key::kUp), makeDate(2001, 7, 24)},
      {makeDate(2001, 7, 31), ui::shift(key::kDown), makeDate(2001, 8, 7)},
      {makeDate(2001, 7, 31), {key::numpad(3), false, false, true}, makeDate(2001, 8, 7)},
      {makeDate(2001, 7, 31), {key::numpad(1), false, false, true}, makeDate(2001, 8, 5)},
      {makeDate(2001, 7, 31), ui::ctrl(key::numpad(3)), makeDate(2001, 7, 24)},
      {makeDate(2001, 7, 31), ui::ctrl(key::numpad(7)), makeDate(2001, 7, 28)},
      {makeDate(2001, 7, 31), ui::plain(key::kControl), makeDate(2001, 7, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dateAfter(c.from, c.chord), c.to)
        << base::toUtf8(base::formatSlashed(c.from)) << " " << base::toUtf8(c.chord.text());
  }
}

// The main window's calendar moves 29 February a year on to 1 March.
TEST_F(CalendarTest, EveryStepOfTheTable) {
  // The table also holds results for another leap-day rule; this window has to match the
  // leapDayToMarch1 column.
  for (const auto& c : ui::tests::kCalendarStepCases) {
    EXPECT_EQ(dateAfter(c.from, c.chord), c.leapDayToMarch1)
        << base::toUtf8(base::formatSlashed(c.from)) << " " << base::toUtf8(c.chord.text());
  }
}

TEST_F(CalendarTest, SpaceGoesToTodayAndTheNewDateIsReadWithItsNotes) {
  writeNote(u"20010731.txt", u"会議\r\n");
  writeNote(u"Wednesday.txt", u"ごみ\r\n");
  start(makeDate(2001, 7, 31));
  host.press(key::kRight);
  // Each of the five panes adds its text and a line break. The weekly note ends in a break of its
  // own and comes fourth, hence three empty lines before it and two after.
  EXPECT_EQ(said().back(), u"2001年 8月 1日 水曜日\r\n\r\n\r\n\r\nごみ\r\n\r\n\r\n");
  host.press(key::kSpace);
  EXPECT_EQ(said().back(), u"2001年 7月 31日 火曜日 今日の日付\r\n会議\r\n\r\n\r\n\r\n\r\n\r\n");
  // The weekly note belonged to Wednesday, so its pane must be empty again on Tuesday.
  EXPECT_EQ(form->weeklyPane.text(), u"");
}

// With the option set, a move by Down asks and saves, but a weekday move leaves the unsaved text
// without a question.
TEST_F(CalendarTest, MovesAskToSaveOnlyWithTheFlagAndOnlyForMarkedKeys) {
  setOptions({9});  // AskSaveOnCalendarMove
  start(makeDate(2001, 7, 31));
  form->dailyPane.setText(u"未保存");
  host.answers = {ui::Answer::Yes};
  host.press(key::kDown);
  EXPECT_EQ(host.messages.size(), 1u);
  // The saved file ends in a line break that the pane's text did not have.
  EXPECT_EQ(note(u"20010731.txt"), std::string("\x96\xA2\x95\xDB\x91\xB6\r\n"));
  form->dailyPane.setText(u"また");
  host.press({key::numpad(3), false, false, true});  // weekday moves do not ask
  EXPECT_EQ(host.messages.size(), 1u);
}

// When the save fails the move is given up: the date, the typed text and the changed mark all
// stay, so nothing typed is lost.
TEST_F(CalendarTest, AMoveWhoseSaveFailsIsNotMadeAndKeepsTheText) {
  setOptions({9});  // AskSaveOnCalendarMove
  writeNote(u"20010731.txt", u"古い\r\n");
  start(makeDate(2001, 7, 31));
  // Made unwritable only after the form has started, so the old note is already loaded and just
  // the save fails. Where the file system cannot do this, the test is skipped.
  const auto locked = core::testing::ImmutableFile::make(folder_ / "yorozu" / "20010731.txt");
  if (!locked) GTEST_SKIP() << "the file system cannot make a file unwritable here";
  form->dailyPane.setText(u"新しい");
  // Setting the text does not put the focus in the calendar, and the key has to arrive there.
  form->calendar.focus();
  host.answers = {ui::Answer::Yes, ui::Answer::Yes};  // save, overwrite
  host.press(key::kDown);
  EXPECT_EQ(host.messages.back().text, notePath(u"20010731.txt") + u"に保存できませんでした");
  EXPECT_EQ(form->selectedDate(), makeDate(2001, 7, 31));
  EXPECT_EQ(form->dailyPane.text(), u"新しい");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
}

TEST_F(CalendarTest, DaysPrompt) {
  struct Case {
    std::u16string answer;
    base::Date to;
    bool error;
  } cases[] = {
      {u"-7", makeDate(2001, 7, 24), false},      {u" 10 ", makeDate(2001, 8, 10), false},
      {u"-", makeDate(2001, 7, 31), false},       {u"", makeDate(2001, 7, 31), false},
      {u"7a", makeDate(2001, 7, 31), true},       {u"0", makeDate(2001, 7, 31), true},
      {u"99999999", makeDate(2001, 7, 31), true}, {u"1.5", makeDate(2001, 7, 31), true},
  };
  for (const auto& c : cases) {
    start(makeDate(2001, 7, 31));
    host.messages.clear();
    host.prompts.clear();
    host.inputs = {c.answer};
    // Throws away what was spoken at the start, so the count below covers this key press alone.
    said();
    host.press(ui::shift(key::kReturn));
    // Stops the test here if no prompt came, since prompts[0] is read next.
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, u"移動する日数を入れて下さい");
    EXPECT_EQ(form->selectedDate(), c.to) << base::toUtf8(c.answer);
    EXPECT_EQ(host.messages.size(), c.error ? 1u : 0u) << base::toUtf8(c.answer);
    if (c.answer == u"-") {
      EXPECT_EQ(said().size(), 1u);  // the same date is read again
    }
    form->close();
  }
  // Messages are cleared for each case, so this is the one for "1.5", the last case.
  EXPECT_EQ(host.messages.back().text, u"0以外の整数値をいれて下さい");
}

TEST_F(CalendarTest, DatePrompt) {
  struct Case {
    ui::KeyChord chord;
    std::u16string typedFirst;
    std::u16string answer;
    // Refused answers have no date, and the calendar must then stay on 31 July. 2001-7-1 has eight
    // characters but not eight digits, 20011301 names month 13, and 19891231 is a day before the
    // first year accepted.
    std::optional<base::Date> to;
  } cases[] = {
      {ui::plain(key::kReturn), u"", u"20040229", makeDate(2004, 2, 29)},
      {ui::plain(key::digit(2)), u"2", u"20030229", std::nullopt},
      {ui::plain(key::numpad(1)), u"1", u"19891231", std::nullopt},
      {ui::plain(key::numpad(5)), u"", u"20010732", std::nullopt},
      {ui::plain(key::kReturn), u"", u"2001-7-1", std::nullopt},
      {ui::plain(key::kReturn), u"", u"20011301", std::nullopt},
      {ui::plain(key::kReturn), u"", u"19900101", makeDate(1990, 1, 1)},
  };
  for (const auto& c : cases) {
    start(makeDate(2001, 7, 31));
    host.messages.clear();
    host.prompts.clear();
    host.inputs = {c.answer};
    host.press(c.chord);
    ASSERT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(host.prompts[0].prompt, u"日付を入力してください");
    EXPECT_EQ(host.prompts[0].title, u"dayleaf");
    EXPECT_EQ(host.prompts[0].defaultText, c.typedFirst);
    EXPECT_EQ(host.prompts[0].how, ui::DefaultText::Typed);
    EXPECT_EQ(form->selectedDate(), c.to.value_or(makeDate(2001, 7, 31))) << base::toUtf8(c.answer);
    // ASSERT_EQ guards messages[0] below.
    if (!c.to) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text,
                u"入力エラーです。1990年以上で、20010731などのように入力して下さい");
    }
    form->close();
  }
}

// Going right passes 10 August, whose file holds just the mark, and stops at the 15th. Going left
// passes the empty file of 10 July and stops at the 1st: a lone line break does count as a note.
TEST_F(CalendarTest, CtrlArrowsFindTheNearestDateWithANote) {
  writeNote(u"20010815.txt", u"盆\r\n");
  writeNoteBytes(u"20010810.txt", "\xEF\xBB\xBF");  // a byte-order mark alone shows nothing
  writeNote(u"20010701.txt", u"\r\n");
  writeNote(u"20010710.txt", u"");  // an empty file shows nothing
  start(makeDate(2001, 7, 31));
  host.press(ui::ctrl(key::kRight));
  EXPECT_EQ(form->selectedDate(), makeDate(2001, 8, 15));
  EXPECT_EQ(form->dailyPane.text(), u"盆\r\n");
  // Back to today, 31 July, so that the search to the left does not start from the date just
  // found.
  host.press(ui::key::kSpace);
  host.press(ui::ctrl(key::kLeft));
  EXPECT_EQ(form->selectedDate(), makeDate(2001, 7, 1));
}

TEST_F(CalendarTest, CtrlRightWithoutNotesSaysNotFoundAndWeeklyNotesStopWithinAWeek) {
  // The folder's names are kept between searches only when it was last
  // written well before: a note written later is found all the same.
  for (const bool writtenLongAgo : {false, true}) {
    SCOPED_TRACE(writtenLongAgo);
    writeNote(u"readme.txt", u"");
    // The first round leaves monday.txt behind; if it stayed, the first search of the second round
    // would find it.
    std::filesystem::remove(base::toPath(notePath(u"monday.txt")));
    if (writtenLongAgo) {
      // Set after the files are written and removed, because those changes renew the folder's own
      // time.
      std::filesystem::last_write_time(
          base::toPath(notePath(u"")),
          std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    start(makeDate(2001, 7, 31));
    said();
    host.press(ui::ctrl(key::kRight));
    EXPECT_EQ(form->selectedDate(), makeDate(2001, 7, 31));
    const auto words = said();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], u"見つかりません");
    // Sixteen characters cover the date and weekday, leaving out the mark for today and the notes.
    EXPECT_EQ(words[1].substr(0, 16), u"2001年 7月 31日 火曜日");
    writeNote(u"monday.txt", u"体操\r\n");
    host.press(ui::ctrl(key::kRight));
    // 6 August is the first Monday after Tuesday 31 July, so a weekly note is found within seven
    // steps.
    EXPECT_EQ(form->selectedDate(), makeDate(2001, 8, 6));
  }
}

TEST_F(CalendarTest, KeysWaitWhileAJumpIsInProgress) {
  start(makeDate(2001, 7, 31));
  // A jump whose pane cannot take the focus leaves the focus in the calendar.
  form->yearlyPane.setEnabled(false);
  form->jumpToNextDateOf(u"0801.txt", core::Pane::Yearly);
  // The key presses below prove something only if the calendar has the focus.
  ASSERT_EQ(form->focused(), &form->calendar);
  host.press(key::kReturn);
  host.press(ui::shift(key::kReturn));
  EXPECT_TRUE(host.prompts.empty());
  form->yearlyPane.setEnabled(true);
  // Once the yearly pane has taken the focus the jump is over, and Return in the calendar opens
  // the prompt again.
  form->yearlyPane.focus();
  form->calendar.focus();
  host.press(key::kReturn);
  EXPECT_EQ(host.prompts.size(), 1u);
}

}  // namespace
}  // namespace app::main::testing
