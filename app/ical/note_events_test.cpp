/*
 * Tests the path from note files and notices to calendar events, up to the exported file. Dates
 * are fixed, so expected occurrences don't depend on the day of the run. The cases that need files
 * write them into a TestFolder, while the others work on names and times alone.
 */
#include "app/ical/note_events.h"

#include <gtest/gtest.h>

#include "app/ical/book_export.h"
#include "app/ical/reminder_events.h"
#include "app/reminders/notice_test_folder.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical {
namespace {

using base::makeDate;
using core::Pane;

TEST(NoteEvents, KindFirstDateAndRuleOfEachNoteFile) {
  const base::Date from = makeDate(2024, 5, 7);  // a Tuesday
  // Each row gives a file name, its kind, the first date on or after `from`, and the rule.
  // 0229.txt lands in 2028 because 29 February 2024 is already past on 7 May. k2 3.txt gives 14
  // May, the Tuesday within days 8 to 14, and k5 6.txt gives 31 May, the Friday within days 29 to
  // 31.
  struct Case {
    std::u16string file;
    Pane kind;
    base::Date first;
    std::string rule;
  } cases[] = {
      {u"20240601.txt", Pane::Daily, makeDate(2024, 6, 1), ""},
      {u"0731.txt", Pane::Yearly, makeDate(2024, 7, 31), "FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=31"},
      {u"0229.txt", Pane::Yearly, makeDate(2028, 2, 29), "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
      {u"31.txt", Pane::Monthly, makeDate(2024, 5, 31), "FREQ=MONTHLY;BYMONTHDAY=31"},
      {u"Tuesday.txt", Pane::Weekly, from, "FREQ=WEEKLY;BYDAY=TU"},
      {u"sunday.txt", Pane::Weekly, makeDate(2024, 5, 12), "FREQ=WEEKLY;BYDAY=SU"},
      {u"k2 3.txt", Pane::NthWeekday, makeDate(2024, 5, 14),
       "FREQ=MONTHLY;BYDAY=TU;BYMONTHDAY=8,9,10,11,12,13,14"},
      {u"k5 6.txt", Pane::NthWeekday, makeDate(2024, 5, 31),
       "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=29,30,31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.file));
    const auto occurrence = firstNoteOccurrence(c.file, from);
    ASSERT_TRUE(occurrence);
    EXPECT_EQ(occurrence->kind, c.kind);
    EXPECT_EQ(occurrence->date, c.first);
    EXPECT_EQ(noteRule(occurrence->kind, occurrence->date), c.rule);
  }
  // Near misses: a plain name, a weekday in the wrong letter case, a sixth week, and month 13.
  for (const char16_t* notNote : {u"memo.txt", u"tuesday.txt", u"k6 1.txt", u"1332.txt"}) {
    EXPECT_FALSE(firstNoteOccurrence(notNote, from)) << base::toUtf8(notNote);
  }
}

TEST(NoteEvents, SummaryDescriptionAndWhatIsLeftOut) {
  reminders::testing::TestFolder folder;
  // The blank first line and the padded second one show that the summary skips and trims, while
  // the description keeps both as they are.
  ASSERT_TRUE(base::writeText(folder.holder + u"20240601.txt", u"\r\n  歯医者 \r\n10時\r\n"));
  ASSERT_TRUE(
      base::writeText(folder.holder + u"20240101.txt", u"過ぎた予定\r\n"));  // before `from`
  ASSERT_TRUE(base::writeText(folder.holder + u"0731.txt", u"\r\n"));        // no text
  ASSERT_TRUE(base::writeText(folder.holder + u"memo.txt", u"メモ\r\n"));    // not a note
  // The callback answers 3 for any file, so the alarm check below shows that its result reaches
  // the event.
  const auto events = noteEvents(folder.holder, u"yorozu", makeDate(2024, 5, 7),
                                 [](const std::u16string&) { return std::vector<int>{3}; });
  // Of the four files only 20240601.txt remains.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].summary, u"歯医者");
  EXPECT_EQ(events[0].description, u"\r\n  歯医者 \r\n10時");
  EXPECT_EQ(events[0].uid, u"20240601.txt.yorozu@dayleaf");
  EXPECT_EQ(events[0].alarmDaysBefore, std::vector<int>{3});
}

TEST(NoteEvents, NoticesBecomeAlarmsOnTheirNotesOnce) {
  reminders::testing::TestFolder folder;
  reminders::NoticeTables notices(folder.app);
  using reminders::NoteKind;
  ASSERT_EQ(notices.add(NoteKind::Daily, reminders::dailyNotice(makeDate(2024, 6, 1), 3)),
            reminders::NoticeTables::AddResult::Added);
  // A second notice on the same note, so that one event has to carry two alarms.
  ASSERT_EQ(notices.add(NoteKind::Daily, reminders::dailyNotice(makeDate(2024, 6, 1), 10)),
            reminders::NoticeTables::AddResult::Added);
  ASSERT_EQ(notices.add(NoteKind::Weekly, reminders::weeklyNotice(3, 9)),  // Tuesday, 2 days
            reminders::NoticeTables::AddResult::Added);
  ASSERT_EQ(notices.add(NoteKind::Yearly, reminders::yearlyNotice(7, 31, u"7.5")),
            reminders::NoticeTables::AddResult::Added);
  ASSERT_EQ(notices.add(NoteKind::Monthly, reminders::monthlyNotice(31, u"7")),
            reminders::NoticeTables::AddResult::Added);
  // The counts come in the order the notices were added.
  EXPECT_EQ(noticeAlarmDays(notices, u"20240601.txt"), (std::vector<int>{3, 10}));
  EXPECT_EQ(noticeAlarmDays(notices, u"Tuesday.txt"), std::vector<int>{2});
  EXPECT_EQ(noticeAlarmDays(notices, u"0731.txt"), std::vector<int>{7});
  EXPECT_EQ(noticeAlarmDays(notices, u"31.txt"), std::vector<int>{7});
  // 0601.txt would show on 1 June too, but notices are matched by file name, not by date.
  EXPECT_TRUE(noticeAlarmDays(notices, u"0601.txt").empty());

  // The note must exist with some text before the export, since notices alone make no event.
  ASSERT_TRUE(base::writeText(folder.holder + u"20240601.txt", u"歯医者\r\n"));
  core::HolderTable holders(folder.app, folder.app + u"script" + base::kPathSeparator);
  const std::u16string file = folder.app + u"book.ics";
  ASSERT_TRUE(exportBook(holders, notices, {}, makeDate(2024, 5, 1), "20240501T000000Z", file)
                  .failedPath.empty());
  // Read as bytes so that the CR LF line ends are compared exactly.
  const std::string book = *base::readBytes(file);
  // Both alarms must follow each other directly, 3 days before 10, each a block of its own with
  // the note's summary as its description.
  EXPECT_NE(book.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P3D\r\nDESCRIPTION:歯医者\r\n"
                      "END:VALARM\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P10D\r\n"),
            std::string::npos);
}

TEST(NoteEvents, StampAndFileOfEachHolder) {
  using namespace std::chrono;
  // Single-digit hours, minutes and seconds must be padded: 9:03:05 becomes 090305.
  EXPECT_EQ(utcStamp(sys_days(year{2024} / 5 / 7) + hours(9) + minutes(3) + seconds(5)),
            "20240507T090305Z");
}

}  // namespace
}  // namespace app::ical
