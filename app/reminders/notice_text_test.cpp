/*
 * The tests check which records are due on a date, how their distance is worded, and what text
 * they bring with their notes. Records are given to the tables as lines, without list files, while
 * notes are written as real files in the holder folder, because the text is put together from
 * them. Each query goes from the tables through the due index to the date arithmetic of the
 * record's kind, and a notice reaches the text only if its note can be read.
 */
#include "app/reminders/notice_text.h"

#include <gtest/gtest.h>

#include "app/reminders/notice_test_folder.h"
#include "base/files.h"
#include "base/text.h"

namespace app::reminders {
namespace {

using base::Date;
using base::makeDate;

// `folder` must stay the first member: `holder` refers to a string inside it, and `tables` keeps a
// reference to its `app`.
class NoticeTextTest : public ::testing::Test {
 protected:
  // A table holding exactly this one record.
  void only(NoteKind kind, const NoticeRecord& record) {
    // All kinds are emptied, not just this one, because dueNotices() walks every table and a
    // record left by an earlier case would be taken for this one's result.
    for (NoteKind k : kNoteKinds) tables.readLines(k, {});
    // The record passes through its line form, so it is tested as it would come from a list file.
    tables.readLines(kind, {noticeLine(record)});
  }
  // The distance line when the record is due on the date, "" when it is not.
  std::u16string dueOn(NoteKind kind, const NoticeRecord& record, const Date& date) {
    only(kind, record);
    const auto due = dueNotices(tables, date);
    // "" can stand for not due, since a due record's distance line is never empty.
    return due.empty() ? u"" : due.front().distance;
  }
  void writeNote(const std::u16string& name, const std::u16string& text) {
    ASSERT_TRUE(base::writeText(holder + name, text));
  }

  testing::TestFolder folder;
  const std::u16string& holder = folder.holder;
  NoticeTables tables{folder.app};
};

// Only the next occurrence counts. From 7 April 2024, a Sunday, the 2nd Sunday is the 14th, so a
// count of 35 is not due although 12 May lies 35 days ahead. Occurrences that do not exist are
// passed over: from 29 April the next 31st is 31 May, 1 + 31 = 32 days on; July 2024 has four
// Thursdays, so from 2 July the fifth is 29 August, 29 + 29 = 58 days on. A yearly 29 February
// instead rolls to 1 March in 2023, three days after 26 February.
TEST_F(NoticeTextTest, WhenEachKindIsDueAndHowFarAheadItSays) {
  struct Case {
    const char* what;
    NoteKind kind;
    NoticeRecord record;
    Date date;
    std::u16string distance;  // empty: not due
  } cases[] = {
      // Daily: on the notice date; the distance counts to the target.
      {"daily 3 days", NoteKind::Daily, dailyNotice(makeDate(2024, 5, 7), 3), makeDate(2024, 5, 4),
       u"3日後は"},
      {"daily the day after", NoteKind::Daily, dailyNotice(makeDate(2024, 5, 7), 3),
       makeDate(2024, 5, 5), u""},
      {"daily 1 day", NoteKind::Daily, dailyNotice(makeDate(2024, 5, 7), 1), makeDate(2024, 5, 6),
       u"明日は"},
      {"daily 2 days", NoteKind::Daily, dailyNotice(makeDate(2024, 5, 7), 2), makeDate(2024, 5, 5),
       u"あさっては"},
      {"daily a week", NoteKind::Daily, dailyNotice(makeDate(2024, 5, 7), 7), makeDate(2024, 4, 30),
       u"１週間後は"},
      {"daily across the year", NoteKind::Daily, dailyNotice(makeDate(2025, 1, 2), 3),
       makeDate(2024, 12, 30), u"3日後は"},
      // Yearly: the next occurrence after the date.
      {"yearly", NoteKind::Yearly, yearlyNotice(5, 12, u"3"), makeDate(2024, 5, 9), u"3日後は"},
      {"yearly days 07 is not a week", NoteKind::Yearly, yearlyNotice(5, 12, u"07"),
       makeDate(2024, 5, 5), u"07日後は"},
      {"yearly days 7", NoteKind::Yearly, yearlyNotice(5, 12, u"7"), makeDate(2024, 5, 5),
       u"１週間後は"},
      {"yearly days 1.5 counts 1", NoteKind::Yearly, yearlyNotice(5, 12, u"1.5"),
       makeDate(2024, 5, 11), u"1.5日後は"},
      {"yearly on the day itself: next year's", NoteKind::Yearly, yearlyNotice(5, 12, u"365"),
       makeDate(2024, 5, 12), u"365日後は"},
      {"yearly across the year", NoteKind::Yearly, yearlyNotice(1, 2, u"3"), makeDate(2024, 12, 30),
       u"3日後は"},
      {"yearly 0229 falls on 1 March", NoteKind::Yearly, yearlyNotice(2, 29, u"3"),
       makeDate(2023, 2, 26), u"3日後は"},
      {"yearly 0229 in a leap year", NoteKind::Yearly, yearlyNotice(2, 29, u"3"),
       makeDate(2024, 2, 26), u"3日後は"},
      {"yearly 0229 not 3 days before the 29th", NoteKind::Yearly, yearlyNotice(2, 29, u"3"),
       makeDate(2023, 2, 25), u""},
      {"yearly longer than a year", NoteKind::Yearly, yearlyNotice(5, 12, u"400"),
       makeDate(2023, 4, 8), u""},
      // Monthly: the first day from the date on with the day of month.
      {"monthly", NoteKind::Monthly, monthlyNotice(31, u"2"), makeDate(2024, 3, 29), u"あさっては"},
      {"monthly 31 before a month without it", NoteKind::Monthly, monthlyNotice(31, u"1"),
       makeDate(2024, 4, 30), u""},
      {"monthly 31 passes over April", NoteKind::Monthly, monthlyNotice(31, u"32"),
       makeDate(2024, 4, 29), u"32日後は"},
      {"monthly: on the day, this month's counts", NoteKind::Monthly, monthlyNotice(15, u"31"),
       makeDate(2024, 3, 15), u""},
      {"monthly across the year", NoteKind::Monthly, monthlyNotice(1, u"2"), makeDate(2024, 12, 30),
       u"あさっては"},
      // Weekly: on the notice weekday.
      {"weekly Thursday for Sunday", NoteKind::Weekly, weeklyNotice(1, 3), makeDate(2024, 5, 2),
       u"3日後は"},
      {"weekly other weekday", NoteKind::Weekly, weeklyNotice(1, 3), makeDate(2024, 5, 3), u""},
      {"weekly a whole week", NoteKind::Weekly, weeklyNotice(3, 7), makeDate(2024, 5, 7),
       u"１週間後は"},
      // Nth weekday: only the first occurrence after the date.
      {"2nd Sunday", NoteKind::NthWeekday, nthWeekdayNotice(8, u"3"), makeDate(2024, 5, 9),
       u"3日後は"},
      {"2nd Sunday, count beyond the next one", NoteKind::NthWeekday, nthWeekdayNotice(8, u"35"),
       makeDate(2024, 4, 7), u""},
      {"5th Thursday skips months without one", NoteKind::NthWeekday, nthWeekdayNotice(33, u"58"),
       makeDate(2024, 7, 2), u"58日後は"},
      {"5th Thursday across the year", NoteKind::NthWeekday, nthWeekdayNotice(33, u"30"),
       makeDate(2024, 12, 31), u"30日後は"},
  };
  // Each case also passes through the due index, so a record filed under the wrong dates shows up
  // here as not due even when the date arithmetic is right.
  for (const auto& c : cases) EXPECT_EQ(dueOn(c.kind, c.record, c.date), c.distance) << c.what;
}

TEST_F(NoticeTextTest, MalformedRecordsAreNeverDue) {
  const Date date = makeDate(2024, 5, 2);
  for (NoteKind kind : kNoteKinds) {
    for (const char16_t* line : {u"", u"x", u"3,abcd,abcd.txt,a,b", u"20240502,2024,x,a,b",
                                 u"9,9,x,a,b", u"3,99,x,a,b", u"1e300,0505,x,a,b"}) {
      tables.readLines(kind, {line});
    }
    EXPECT_TRUE(dueNotices(tables, date).empty());
    // Emptied before the next kind's turn, since the check looks at all tables together.
    tables.readLines(kind, {});
  }
}

TEST_F(NoticeTextTest, TheTextBringsHeadingDistanceAndNoteInKindOrder) {
  const Date date = makeDate(2024, 5, 2);  // a Thursday
  // Given first but expected last: the output follows the fixed order of kinds, not the order in
  // which the tables were filled. Within the daily table the order of the lines is kept.
  tables.readLines(NoteKind::Weekly, {noticeLine(weeklyNotice(1, 3))});
  tables.readLines(NoteKind::Daily, {noticeLine(dailyNotice(makeDate(2024, 5, 3), 1)),
                                     noticeLine(dailyNotice(makeDate(2024, 5, 4), 2))});
  // 2 May plus 7 days is the 9th, and the days text "7" is worded as a week.
  tables.readLines(NoteKind::Monthly, {noticeLine(monthlyNotice(9, u"7"))});
  // Has no line ending after its second line; the text must add one, or the next notice's heading
  // would run on from it.
  writeNote(u"20240503.txt", u"歯医者 10時\r\n保険証");
  writeNote(u"20240504.txt", u"会議\r\n");
  writeNote(u"09.txt", u"家賃\r\n");
  writeNote(u"sunday.txt", u"ゴミ出し\r\n");

  EXPECT_EQ(dueNoticesText(tables, date, holder, true),
            u"2024年5月3日の予定を2024年5月2日にお知らせ\r\n明日は\r\n歯医者 10時\r\n保険証\r\n"
            u"2024年5月4日の予定を2024年5月2日にお知らせ\r\nあさっては\r\n会議\r\n"
            u"9日の月別を7日前にお知らせ\r\n１週間後は\r\n家賃\r\n"
            u"日曜日の週別を木曜日にお知らせ\r\n3日後は\r\nゴミ出し\r\n");
  // Leaving out the headings drops only those lines; the distance lines stay and are then what
  // parts one note from the next.
  EXPECT_EQ(dueNoticesText(tables, date, holder, false),
            u"明日は\r\n歯医者 10時\r\n保険証\r\nあさっては\r\n会議\r\n"
            u"１週間後は\r\n家賃\r\n3日後は\r\nゴミ出し\r\n");
}

TEST_F(NoticeTextTest, ANoticeWhoseNoteIsMissingSaysNothingUntilTheNoteIsSaved) {
  const Date date = makeDate(2024, 5, 9);
  // 9 May is three days before 12 May, so the record is due in both checks and only the note file
  // makes the difference.
  only(NoteKind::Yearly, yearlyNotice(5, 12, u"3"));
  // Neither heading nor distance may appear, so the note has to be read before anything is added
  // to the text.
  EXPECT_EQ(dueNoticesText(tables, date, holder, true), u"");
  // The tables are not read again after this: notes are looked up at each call, so a newly saved
  // one shows at once.
  writeNote(u"0512.txt", u"誕生日\r\n");
  EXPECT_EQ(dueNoticesText(tables, date, holder, true),
            u"5月12日の年別を3日前にお知らせ\r\n3日後は\r\n誕生日\r\n");
}

}  // namespace
}  // namespace app::reminders
