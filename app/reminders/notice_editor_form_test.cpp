/*
 * Works the notice editor as a user would, by keys, selections and typed text, and checks the
 * controls, the messages, the speech and the files that result. Notes and lists the editor should
 * find at its start are written before open(). Answers to message boxes are queued in host.answers
 * ahead of the step that asks. messageTexts() and said() hand over what has gathered and empty it,
 * so a bare said() discards earlier speech before the step under test.
 */
#include "app/reminders/notice_editor_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/reminders/notices_fixture.h"
#include "base/files.h"
#include "base/text.h"
#include "ui/tests/calendar_step_cases.h"

namespace app::reminders::testing {
namespace {

using base::makeDate;
using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;
namespace key = ui::key;
using Lines = std::vector<std::u16string>;

// Holds the editor under test and drives it through its public controls, so the form's own change
// handlers do the work.
class NoticeEditorTest : public NoticesTest {
 protected:
  // This body runs before the editor member is destroyed and before the base fixture goes, so a
  // window a test leaves open is closed while the form still exists. The isOpen() check covers
  // tests that closed it themselves.
  ~NoticeEditorTest() override {
    if (editor && host.isOpen(*editor)) host.closeForm(*editor);
  }

  // Starts the program on 31 July 2001 and opens the editor over it.
  void open() {
    // With today fixed at 31 July the editor opens on 1 August, which is why the tests expect
    // 20010801.txt for the daily kind and 0801.txt for the yearly one.
    start(makeDate(2001, 7, 31));
    editor = std::make_unique<NoticeEditorForm>(host, *application, *notices);
    host.runMain(*editor);
  }
  // Selecting the row runs the list's change handler, so the form switches as it does for a key
  // press in the list.
  void chooseKind(NoteKind kind) {
    editor->kindList.setSelectedIndex(static_cast<int>(core::paneIndex(kind)));
  }
  // The date entry, the days and the content as typed, then F4.
  void add(const std::u16string& date, const std::u16string& days, const std::u16string& content) {
    // The order matters: a whole date loads its note and replaces the content, so the content has
    // to be set last. The kinds without a date hide the entry, and the date argument is then
    // ignored.
    if (editor->dateEntry.visible()) editor->dateEntry.setText(date);
    editor->daysEntry.setText(days);
    editor->contentBox.setText(content);
    host.press(function(4));
  }
  // Keeps the texts and drops titles and buttons; tests that check those read host.messages
  // directly.
  std::vector<std::u16string> messageTexts() {
    std::vector<std::u16string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    host.messages.clear();
    return texts;
  }

  std::unique_ptr<NoticeEditorForm> editor;
};

TEST_F(NoticeEditorTest, OpensOnTomorrowWithItsNoteAndTheDailyNotices) {
  writeNote(u"20010801.txt", u"花火大会\r\n");
  // The fields are the notice date, the note's date, its file and the two dates as shown: 5 August
  // less three days is 2 August.
  writeList(NoteKind::Daily, {u"20010802,20010805,20010805.txt,2001年8月2日,2001年8月5日"});
  open();
  EXPECT_EQ(editor->calendar.date(), makeDate(2001, 8, 1));
  EXPECT_EQ(editor->dateEntry.text(), u"20010801");
  EXPECT_EQ(editor->contentBox.text(), u"花火大会\r\n");
  EXPECT_EQ(editor->kindList.items(), (Lines{u"予定表", u"年別", u"月別", u"週別", u"週間別"}));
  EXPECT_EQ(editor->daysEntry.items(), (Lines{u"1", u"2", u"3", u"4", u"5", u"6", u"7"}));
  EXPECT_EQ(editor->noticeList.items(), (Lines{u"1 2001年8月5日の予定を2001年8月2日にお知らせ"}));
  EXPECT_FALSE(editor->positionList.visible());
  // The kind list has the focus when the window opens, so its label and first row are the last
  // thing spoken.
  EXPECT_EQ(lastSaid(), u"予定種類の選択\r\n予定表");
}

TEST_F(NoticeEditorTest, F4RegistersADailyNoticeOnceAndSaysSo) {
  open();
  // Tomorrow with 3 days: the notice date has passed already, and it is kept.
  add(u"20010801", u"3", u"花火大会\r\n");
  EXPECT_EQ(messageTexts(), Lines{});
  EXPECT_EQ(listLines(NoteKind::Daily),
            (Lines{u"20010729,20010801,20010801.txt,2001年7月29日,2001年8月1日"}));
  EXPECT_EQ(editor->noticeList.items(),
            (Lines{u"1 2001年8月1日の予定表を2001年7月29日にお知らせ"}));
  EXPECT_EQ(lastSaid(), u"お知らせリストを保存しました");
  EXPECT_FALSE(note(u"20010801.txt"));  // F4 does not save the note

  // Empties the speech of the first F4, so the check at the end proves that the refused second one
  // says nothing.
  said();
  // The controls still hold the same date, days and content, so this asks for the same record
  // again.
  host.press(function(4));
  EXPECT_EQ(messageTexts(), Lines{u"この予定のお知らせリストはすでに登録されています"});
  EXPECT_EQ(listLines(NoteKind::Daily)->size(), 1u);
  EXPECT_EQ(editor->noticeList.count(), 1u);
  EXPECT_TRUE(said().empty());
}

TEST_F(NoticeEditorTest, F4ChecksDaysContentAndDate) {
  open();
  // The rows share one window and one set of list files, so the accepted ones add up and are
  // checked together after the loop. A refused row has one fault, which ties it to its message.
  // The limits come in pairs: 32767 days pass and 32768 do not, and 29 February passes in 2400 but
  // not in 2100, a century year not divisible by 400.
  struct Case {
    NoteKind kind;
    std::u16string date, days, content;
    std::u16string message;  // empty: registered
  } cases[] = {
      {NoteKind::Daily, u"20010805", u"", u"x", u"お知らせ日数を入れて下さい"},
      {NoteKind::Daily, u"20010805", u"abc", u"x", u"お知らせ日数が不正です"},
      {NoteKind::Daily, u"20010805", u"0", u"x", u"お知らせ日数が不正です"},
      {NoteKind::Daily, u"20010805", u"-3", u"x", u"お知らせ日数が不正です"},
      {NoteKind::Daily, u"20010805", u"32768", u"x", u"お知らせ日数が不正です"},
      {NoteKind::Daily, u"20010805", u"3", u"", u"予定内容がありません"},
      {NoteKind::Daily, u"20010731", u"3", u"x", u"登録予定日を明日以降にして下さい"},
      {NoteKind::Daily, u"2001080", u"3", u"x", u"登録予定日を明日以降にして下さい"},
      {NoteKind::Daily, u"20270229", u"3", u"x", u"指定の年は閏年ではありません"},
      {NoteKind::Daily, u"21000229", u"3", u"x", u"指定の年は閏年ではありません"},
      {NoteKind::Daily, u"20021301", u"3", u"x", u"月の値が不正です"},
      {NoteKind::Daily, u"20020431", u"3", u"x", u"日の値が不正です"},
      {NoteKind::Daily, u"20280229", u"3", u"x", u""},
      {NoteKind::Daily, u"24000229", u"32767", u"x", u""},
      {NoteKind::Yearly, u"1301", u"3", u"x", u"月の値が不正です"},
      {NoteKind::Yearly, u"0230", u"3", u"x", u"日の値が不正です"},
      {NoteKind::Yearly, u"0229", u"1.5", u"x", u""},
      {NoteKind::Monthly, u"", u"2", u"x", u""},
  };
  for (const auto& c : cases) {
    chooseKind(c.kind);
    add(c.date, c.days, c.content);
    const Lines expected = c.message.empty() ? Lines{} : Lines{c.message};
    // The content typed for the notice is no note yet: leaving it asks
    // (answered No here), which is not what this test looks at.
    Lines refusals = messageTexts();
    // Takes out the save question, so what remains is the add command's own refusal, or nothing
    // when the notice was registered.
    std::erase(refusals, u"保存されていないテキストがあります　保存しますか");
    EXPECT_EQ(refusals, expected) << base::toUtf8(c.date) << " " << base::toUtf8(c.days);
  }
  // Daily notices store a worked-out date: 29 February 2028 less 3 days is 26 February, and 29
  // February 2400 less 32767 days is 14 June 2310.
  EXPECT_EQ(listLines(NoteKind::Daily),
            (Lines{u"20280226,20280229,20280229.txt,2028年2月26日,2028年2月29日",
                   u"23100614,24000229,24000229.txt,2310年6月14日,2400年2月29日"}));
  // The yearly kind stores the count as typed, "1.5" included, instead of a date.
  EXPECT_EQ(listLines(NoteKind::Yearly), (Lines{u"1.5,0229,0229.txt,1.5日前,2月29日"}));
  // The monthly row sets no position, so the notice falls on the first entry, day 1.
  EXPECT_EQ(listLines(NoteKind::Monthly), (Lines{u"2,01,01.txt,2日前,1日"}));
}

TEST_F(NoticeEditorTest, AFullListRefusesFurtherNotices) {
  // Despite its name the vector gets 101 lines. The editor lists 100 of them, and the refused F4
  // must leave the file with its 101st line still there.
  Lines hundred;
  for (int i = 0; i < 101; ++i) hundred.push_back(u"1,2,monday.txt,日曜日,月曜日");
  writeList(NoteKind::Weekly, hundred);
  open();
  chooseKind(NoteKind::Weekly);
  // This would be a Sunday notice, unlike the Monday lines in the file, so the refusal comes from
  // the limit and not from the duplicate check.
  add(u"", u"3", u"ゴミ出し");
  EXPECT_EQ(messageTexts(), Lines{u"週別のお知らせリストは100件までしか登録できません"});
  EXPECT_EQ(listLines(NoteKind::Weekly), hundred);
  EXPECT_EQ(editor->noticeList.count(), 100u);
}

TEST_F(NoticeEditorTest, TheKindListChoosesTheKindItsControlsAndItsNote) {
  // One note for what each kind opens first: tomorrow's date for the two dated kinds, position 1
  // for the other three. Different contents show which file was loaded.
  writeNote(u"20010801.txt", u"daily\r\n");
  writeNote(u"0801.txt", u"yearly\r\n");
  writeNote(u"01.txt", u"monthly\r\n");
  writeNote(u"sunday.txt", u"weekly\r\n");
  writeNote(u"k1 1.txt", u"nth\r\n");
  writeList(NoteKind::Monthly, {u"3,05,05.txt,3日前,5日"});
  open();
  auto shows = [&](NoteKind kind, const std::u16string& content) {
    EXPECT_EQ(editor->kind(), kind);
    EXPECT_EQ(editor->contentBox.text(), content);
  };

  // No focus call is needed, since the kind list has the focus from the start.
  host.press(key::kDown);
  shows(NoteKind::Yearly, u"yearly\r\n");
  EXPECT_EQ(editor->dateEntry.text(), u"0801");
  EXPECT_TRUE(editor->calendar.visible());
  EXPECT_FALSE(editor->positionList.visible());
  EXPECT_TRUE(editor->noticeList.items().empty());

  host.press(key::kDown);
  shows(NoteKind::Monthly, u"monthly\r\n");
  EXPECT_FALSE(editor->calendar.visible() || editor->calendar.enabled());
  EXPECT_FALSE(editor->dateEntry.visible() || editor->dateLabel.visible());
  EXPECT_TRUE(editor->positionList.visible() && editor->positionList.enabled());
  EXPECT_EQ(editor->positionLabel.text(), u"月別の選択");
  EXPECT_EQ(editor->positionList.count(), 31u);
  EXPECT_EQ(editor->noticeList.items(), (Lines{u"1 5日の月別を3日前にお知らせ"}));

  host.press(key::kDown);
  shows(NoteKind::Weekly, u"weekly\r\n");
  EXPECT_EQ(editor->positionLabel.text(), u"週別の選択");
  EXPECT_EQ(editor->positionList.items().front(), u"日曜日");
  EXPECT_EQ(editor->positionList.count(), 7u);

  host.press(key::kEnd);
  shows(NoteKind::NthWeekday, u"nth\r\n");
  EXPECT_EQ(editor->positionLabel.text(), u"週間別の選択");
  EXPECT_EQ(editor->positionList.count(), 35u);
  // Index 7 is position 8, one past the seven weekdays of the first week.
  EXPECT_EQ(editor->positionList.items()[7], u"第2日曜日");
  EXPECT_EQ(editor->positionList.items().back(), u"第5土曜日");
  // Down on the last row must leave the kind as it is.
  host.press(key::kDown);
  EXPECT_EQ(editor->kind(), NoteKind::NthWeekday);

  // Coming back from a kind without a date fills the entry again from the calendar, in full length
  // after the yearly "0801".
  host.press(key::kHome);
  shows(NoteKind::Daily, u"daily\r\n");
  EXPECT_EQ(editor->dateEntry.text(), u"20010801");
  EXPECT_TRUE(editor->dateEntry.visible() && editor->calendar.visible());
}

TEST_F(NoticeEditorTest, PositionKeysMoveByOneOrFourAndLoadTheirNote) {
  open();
  chooseKind(NoteKind::Monthly);
  editor->positionList.focus();
  // The steps form a chain, each starting where the one before ended: 1 + 4 = 5, 5 - 4 = 1, then
  // Up stays at 1. From the end, 31 - 4 = 27 and 27 + 4 = 31.
  struct Step {
    int key;
    int position;
  } steps[] = {
      {key::kPageDown, 5},  {key::kPageUp, 1}, {key::kUp, 1},    {key::kDown, 2},
      {key::kPageUp, 1},    {key::kEnd, 31},   {key::kDown, 31}, {key::kPageUp, 27},
      {key::kPageDown, 31}, {key::kHome, 1},
  };
  for (const auto& s : steps) {
    host.press(s.key);
    EXPECT_EQ(editor->positionList.selectedIndex() + 1, s.position) << s.key;
    EXPECT_EQ(editor->notePath(), notePath(base::toText(s.position, 2) + u".txt")) << s.key;
  }
  // The new kind starts again at position 1. Page Down gives 5, the fifth weekday of week one,
  // then 9, which is 7 + 2 and so the second weekday of week two.
  chooseKind(NoteKind::NthWeekday);
  host.press(key::kPageDown);
  EXPECT_EQ(editor->notePath(), notePath(u"k1 5.txt"));
  host.press(key::kPageDown);
  EXPECT_EQ(editor->notePath(), notePath(u"k2 2.txt"));
}

TEST_F(NoticeEditorTest, CalendarKeysWriteTheDateEntryAndLoadThatNote) {
  writeNote(u"20010802.txt", u"翌々日\r\n");
  open();
  editor->calendar.focus();
  host.press(key::kRight);
  EXPECT_EQ(editor->dateEntry.text(), u"20010802");
  EXPECT_EQ(editor->contentBox.text(), u"翌々日\r\n");
  EXPECT_EQ(editor->calendar.date(), makeDate(2001, 8, 2));
  // Page Up and Page Down shorten the day to fit the month, so 31 March goes back to 28 February.
  // With Ctrl they step a year, and 29 February becomes 1 March.
  struct Step {
    base::Date from;
    ui::KeyChord key;
    std::u16string entry;
  } steps[] = {
      {makeDate(2004, 2, 29), ctrl(key::kPageUp), u"20030301"},
      {makeDate(2004, 2, 29), ctrl(key::kPageDown), u"20050301"},
      {makeDate(2001, 3, 31), plain(key::kPageUp), u"20010228"},
      {makeDate(2001, 1, 31), plain(key::kPageDown), u"20010228"},
      {makeDate(2001, 2, 14), plain(key::kEnd), u"20010228"},
      {makeDate(2001, 2, 14), plain(key::kHome), u"20010201"},
      {makeDate(2001, 2, 14), plain(key::kUp), u"20010207"},
      {makeDate(2001, 12, 31), plain(key::kRight), u"20020101"},
  };
  for (const auto& s : steps) {
    editor->calendar.setDate(s.from);
    host.press(s.key);
    EXPECT_EQ(editor->dateEntry.text(), s.entry);
  }
  // The last step left the calendar on 1 January 2002; Down adds a week, and the yearly entry
  // shows 8 January as "0108".
  chooseKind(NoteKind::Yearly);
  editor->calendar.focus();
  host.press(key::kDown);
  EXPECT_EQ(editor->dateEntry.text(), u"0108");
  EXPECT_EQ(editor->notePath(), notePath(u"0108.txt"));
}

// The editor's calendar moves 29 February a year on to 1 March.
TEST_F(NoticeEditorTest, EveryCalendarStepOfTheTable) {
  open();
  editor->calendar.focus();
  for (const auto& c : ui::tests::kCalendarStepCases) {
    // Setting the start date directly makes a case independent of where the one before it ended.
    editor->calendar.setDate(c.from);
    host.press(c.chord);
    EXPECT_EQ(editor->calendar.date(), c.leapDayToMarch1)
        << base::toUtf8(base::formatSlashed(c.from)) << " " << base::toUtf8(c.chord.text());
    // The key handler writes the entry and the calendar in separate calls, so both are compared
    // with the table.
    EXPECT_EQ(editor->dateEntry.text(), base::formatCompact(c.leapDayToMarch1));
  }
}

TEST_F(NoticeEditorTest, TheDateEntryLoadsOnlyWholeDates) {
  writeNote(u"20010901.txt", u"九月\r\n");
  open();
  // Seven digits are a date still being typed, so the note of 1 August stays.
  editor->dateEntry.setText(u"2001090");
  EXPECT_EQ(editor->notePath(), notePath(u"20010801.txt"));
  editor->dateEntry.setText(u"２００１０９０１");  // full-width digits
  EXPECT_EQ(editor->contentBox.text(), u"九月\r\n");
  // Eight digits, but below the daily kind's lower bound of 19900101, so the September note stays.
  editor->dateEntry.setText(u"19891231");
  EXPECT_EQ(editor->notePath(), notePath(u"20010901.txt"));
}

TEST_F(NoticeEditorTest, AKeyIntoAFullDateEntryIsRefusedAndTheNoteBeingWrittenStays) {
  open();
  // Both lengths are at the entry's limit, 8 for daily and 4 for yearly. The caret is tried at the
  // end and at the start, because a key let in at either place could change the date and turn the
  // box to another note.
  struct Case {
    NoteKind kind;
    size_t caret;
    std::u16string entry;
  } cases[] = {
      {NoteKind::Daily, 8, u"20010801"},
      {NoteKind::Daily, 0, u"20010801"},
      {NoteKind::Yearly, 4, u"0801"},
  };
  for (const auto& c : cases) {
    chooseKind(c.kind);
    const std::u16string path = editor->notePath();
    editor->contentBox.setText(u"書きかけ");
    editor->dateEntry.focus();
    editor->dateEntry.setSelection(c.caret);
    host.type(u"1");
    EXPECT_EQ(editor->dateEntry.text(), c.entry) << c.caret;
    EXPECT_EQ(editor->contentBox.text(), u"書きかけ") << c.caret;
    EXPECT_EQ(editor->notePath(), path) << c.caret;
  }
}

TEST_F(NoticeEditorTest, AWeeklyCountOfTenIsTheSameNoticeAsThree) {
  open();
  chooseKind(NoteKind::Weekly);
  add(u"", u"3", u"ゴミ出し");
  // Ten days before a Sunday is the same weekday as three, since 10 - 7 = 3. Counting back from
  // weekday 1 gives 1 - 3 + 7 = 5, Thursday, which is the first field stored.
  add(u"", u"10", u"ゴミ出し");
  EXPECT_EQ(messageTexts(), Lines{u"この週別のお知らせリストはすでに登録されています"});
  EXPECT_EQ(listLines(NoteKind::Weekly), (Lines{u"5,1,sunday.txt,木曜日,日曜日"}));
}

TEST_F(NoticeEditorTest, CtrlLDeletesTheSelectedNoticeAndSaysWhatRemains) {
  writeList(NoteKind::Daily, {u"20010802,20010805,20010805.txt,2001年8月2日,2001年8月5日",
                              u"20010803,20010806,20010806.txt,2001年8月3日,2001年8月6日",
                              u"20010804,20010807,20010807.txt,2001年8月4日,2001年8月7日"});
  open();
  host.press(ctrl(letter('L')));  // nothing selected
  EXPECT_EQ(listLines(NoteKind::Daily)->size(), 3u);

  editor->noticeList.focus();
  editor->noticeList.setSelectedIndex(2);
  said();
  host.press(ctrl(letter('L')));
  // With the last of three rows gone, the selection moves up to the new last row, and that row is
  // read out after the confirmation.
  EXPECT_EQ(said(), (Lines{u"予定表のお知らせリストを削除しました",
                           u"2 2001年8月6日の予定を2001年8月3日にお知らせ"}));
  // Deleting the first of two rows brings the other up into its place, so index 0 stays selected.
  editor->noticeList.setSelectedIndex(0);
  host.press(ctrl(letter('L')));
  EXPECT_EQ(listLines(NoteKind::Daily),
            (Lines{u"20010803,20010806,20010806.txt,2001年8月3日,2001年8月6日"}));
  EXPECT_EQ(editor->noticeList.items(), (Lines{u"1 2001年8月6日の予定を2001年8月3日にお知らせ"}));
  EXPECT_EQ(editor->noticeList.selectedIndex(), 0);
}

TEST_F(NoticeEditorTest, DeletingTheLastNoticeOfAKindRemovesItsFile) {
  struct Case {
    NoteKind kind;
    std::u16string line;
    std::u16string said;
  } cases[] = {
      {NoteKind::Yearly, u"3,0805,0805.txt,3日前,8月5日", u"年別のお知らせリストを削除しました"},
      {NoteKind::Monthly, u"3,05,05.txt,3日前,5日", u"月別のお知らせリストを削除しました"},
      {NoteKind::Weekly, u"5,1,sunday.txt,木曜日,日曜日", u"週別のお知らせリストを削除しました"},
      {NoteKind::NthWeekday, u"3,11,k1 1.txt,3日前,第1日曜日",
       u"週別のお知らせリストを削除しました"},
  };
  for (const auto& c : cases) writeList(c.kind, {c.line});
  open();
  for (const auto& c : cases) {
    chooseKind(c.kind);
    editor->noticeList.focus();
    editor->noticeList.setSelectedIndex(0);
    said();
    host.press(ctrl(letter('L')));
    // Nothing remains to be selected, so the confirmation is the one line spoken.
    EXPECT_EQ(said(), Lines{c.said});
    // An empty result means the list file is gone, not that it is there without lines.
    EXPECT_FALSE(listLines(c.kind));
    EXPECT_TRUE(editor->noticeList.items().empty());
  }
}

TEST_F(NoticeEditorTest, CtrlYPurgesPastDailyNotices) {
  open();
  said();
  host.press(ctrl(letter('Y')));
  EXPECT_EQ(said(), Lines{u"登録された予定表のお知らせリストはありません"});

  // Written while the window is open, so the command has to work from the file as it now stands.
  // The 29 July notice goes although its note's day is still ahead; the one for today, 31 July,
  // stays.
  writeList(NoteKind::Daily, {u"20010729,20010801,20010801.txt,2001年7月29日,2001年8月1日",
                              u"20010731,20010803,20010803.txt,2001年7月31日,2001年8月3日"});
  host.press(ctrl(letter('Y')));
  EXPECT_EQ(said(), Lines{u"更新しました"});
  EXPECT_EQ(listLines(NoteKind::Daily),
            (Lines{u"20010731,20010803,20010803.txt,2001年7月31日,2001年8月3日"}));
  EXPECT_EQ(editor->noticeList.items(), (Lines{u"1 2001年8月3日の予定を2001年7月31日にお知らせ"}));
}

TEST_F(NoticeEditorTest, F2SavesTheNoteAndCtrlDDeletesItAfterAsking) {
  open();
  host.press(function(2));  // an empty box writes nothing
  EXPECT_FALSE(note(u"20010801.txt"));
  chooseKind(NoteKind::Yearly);
  editor->contentBox.setText(u"記念日");
  host.press(function(2));
  // The saved note ends in CR LF although the text in the box did not.
  EXPECT_EQ(note(u"0801.txt"), std::string("\x8b\x4c\x94\x4f\x93\xfa\r\n"));
  EXPECT_EQ(lastSaid(), u"保存しました");

  host.answers.push_back(ui::Answer::No);
  host.press(ctrl(letter('D')));
  // A single message also shows that the changes of kind and the saves before it asked nothing. It
  // must stop the test on failure, because the lines below index the first message.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, u"この年別ファイルを削除しますか");
  EXPECT_EQ(host.messages[0].title, u"削除");
  EXPECT_EQ(host.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(note(u"0801.txt"));
  host.answers.push_back(ui::Answer::Yes);
  host.press(ctrl(letter('D')));
  EXPECT_FALSE(note(u"0801.txt"));
  EXPECT_EQ(editor->contentBox.text(), u"");
}

TEST_F(NoticeEditorTest, ALoadedNoteSavedBackIsTheSameFile) {
  writeNote(u"20010801.txt", u"花火大会\r\n");
  open();
  editor->contentBox.focus();
  host.type(u"夜");
  host.press(function(2));
  // The note already ended in CR LF, and saving must not add a second one.
  EXPECT_EQ(base::decodeText(*note(u"20010801.txt")), u"夜花火大会\r\n");
}

// Typed text must not vanish when the box turns to another note: the
// calendar, the kind list and the date entry ask as closing does.
TEST_F(NoticeEditorTest, AnotherNoteLoadsOnlyAfterTheTypedTextIsSavedOrDropped) {
  // turn is the action that would bring up another note, boxAfter what the box holds afterwards,
  // and typedStored whether the typed text reached 20010801.txt.
  struct Case {
    const char* name;
    std::function<void()> turn;
    ui::Answer answer;
    bool saveFails;
    std::u16string boxAfter;
    bool typedStored;
  } cases[] = {
      {"calendar key, Yes", [this] { editor->calendar.focus(); host.press(key::kRight); },
       ui::Answer::Yes, false, u"翌々日\r\n", true},
      {"kind list, No", [this] { chooseKind(NoteKind::Yearly); }, ui::Answer::No, false,
       u"記念日\r\n", false},
      {"date entry, Yes", [this] { editor->dateEntry.setText(u"20010802"); },
       ui::Answer::Yes, false, u"翌々日\r\n", true},
      {"calendar key, Yes, save fails",
       [this] { editor->calendar.focus(); host.press(key::kRight); }, ui::Answer::Yes,
       true, u"花火", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the notes of the row before, so a text saved there cannot pass for this row's.
    std::filesystem::remove_all(folder_ / "yorozu");
    writeNote(u"20010802.txt", u"翌々日\r\n");
    writeNote(u"0801.txt", u"記念日\r\n");
    // A directory with the note's name makes the save fail, because no file can be written under
    // that name.
    if (c.saveFails) std::filesystem::create_directories(folder_ / "yorozu" / "20010801.txt");
    open();
    editor->contentBox.focus();
    host.type(u"花火");
    host.answers.push_back(c.answer);
    c.turn();
    const auto texts = messageTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], u"保存されていないテキストがあります　保存しますか");
    // The failing row gets the question and then the report of the failure.
    EXPECT_EQ(texts.size(), c.saveFails ? 2u : 1u);
    EXPECT_EQ(editor->contentBox.text(), c.boxAfter);
    EXPECT_EQ(note(u"20010801.txt").has_value() && !c.saveFails, c.typedStored);
    // The failing row still holds unsaved text, so a question at closing is answered No. Leftover
    // answers and messages are then cleared, or the next row would take them for its own.
    host.answers.push_back(ui::Answer::No);
    host.closeForm(*editor);
    host.messages.clear();
    host.answers.clear();
  }
}

TEST_F(NoticeEditorTest, ANoteThatCannotBeSavedIsReported) {
  std::filesystem::create_directories(folder_ / "yorozu" / "20010801.txt");
  open();
  editor->contentBox.setText(u"花火大会");
  said();
  host.press(function(2));
  // One message and no speech: the failure is reported in a box, and the spoken confirmation of a
  // save must not follow it.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].title, u"エラー");
  EXPECT_TRUE(said().empty());
  EXPECT_EQ(editor->contentBox.text(), u"花火大会");
}

TEST_F(NoticeEditorTest, ControlsSayTheirLabelAndText) {
  writeList(NoteKind::Daily, {u"20010802,20010805,20010805.txt,2001年8月2日,2001年8月5日"});
  open();
  said();
  editor->daysEntry.setText(u"3");
  editor->dateEntry.focus();
  editor->daysEntry.focus();
  editor->contentBox.focus();
  editor->noticeList.setSelectedIndex(0);
  editor->noticeList.focus();
  editor->calendar.focus();
  editor->kindList.focus();
  chooseKind(NoteKind::Weekly);
  editor->positionList.focus();
  // The calendar was focused too but has no line here, as it has no focus speech. The content box
  // gives its label without the text, and the position list carries the weekly caption.
  EXPECT_EQ(said(), (Lines{u"日付の入力\r\n20010801", u"前日数の入力または選択\r\n3", u"内容の編集",
                           u"お知らせ登録リスト\r\n1 2001年8月5日の予定を2001年8月2日にお知らせ",
                           u"予定種類の選択\r\n予定表", u"週別の選択\r\n日曜日"}));
}

TEST_F(NoticeEditorTest, F9SaysTheCaretLineAndColumnInTheContentBox) {
  open();
  editor->contentBox.setText(u"一行目\r\n二行目です\r\nabcd");
  host.press(function(9));  // not in the content box
  editor->contentBox.focus();
  said();
  struct Case {
    size_t start, length;
    std::u16string said;
  } cases[] = {{0, 0, u"1の   1"}, {9, 0, u"2の   5"}, {14, 0, u"3の   3"}, {5, 7, u"2の   1"}};
  for (const auto& c : cases) {
    editor->contentBox.setSelection(c.start, c.length);
    host.press(function(9));
    EXPECT_EQ(lastSaid(), c.said) << c.start;
  }
}

TEST_F(NoticeEditorTest, EscClosesTheWindow) {
  open();
  host.press(key::kEscape);
  EXPECT_FALSE(host.isOpen(*editor));
  // Nothing was typed, so the window closes without a question.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(NoticeEditorTest, ClosingWithChangedContentAsksFirst) {
  open();  // on tomorrow's daily note, which does not exist yet
  const std::u16string path = editor->notePath();
  // The lambdas capture by reference, so they act on whichever editor the loop has just opened.
  const std::vector<std::function<void()>> closes = {
      [&] { host.press(key::kEscape); },
      [&] { ASSERT_TRUE(host.clickMenu(editor->menu.backToSchedule)); },
      [&] { host.clickCloseBox(); }};
  for (size_t i = 0; i < closes.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      editor = std::make_unique<NoticeEditorForm>(host, *application, *notices);
      host.runMain(*editor);
    }
    // The round's number makes the text unique, so what the second round stored cannot satisfy the
    // search in the third.
    const std::u16string typed = u"花火" + base::toText(static_cast<int64_t>(i));
    editor->contentBox.focus();
    host.type(typed);
    host.answers.push_back(i == 0 ? ui::Answer::No : ui::Answer::Yes);
    closes[i]();
    // Exactly one question is expected, whichever way the window is closed.
    EXPECT_EQ(messageTexts(),
              std::vector<std::u16string>{u"保存されていないテキストがあります　保存しますか"});
    EXPECT_FALSE(host.isOpen(*editor));
    const auto stored = base::readBytes(path);
    // The first round answers No and must store nothing; the other two answer Yes and must find
    // their text in the file.
    EXPECT_EQ(stored && base::decodeText(*stored).find(typed) != std::u16string::npos, i > 0);
  }
}

}  // namespace
}  // namespace app::reminders::testing
