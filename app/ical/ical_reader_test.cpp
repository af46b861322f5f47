/*
 * Runs whole iCalendar files through the reader and checks the occurrences it returns or the daily
 * notes an import leaves behind. Tests about notes work in a temporary folder, import with
 * importInto and compare what notesIn finds there. The others build a small file in a string and
 * call readCalendar at an offset of 540 minutes, nine hours east of UTC.
 */
#include "app/ical/ical_reader.h"

#include <gtest/gtest.h>

#include "app/ical/book_export.h"
#include "app/ical/import_fixture.h"

namespace app::ical {
namespace {

using base::makeDate;
using testing::Notes;
using testing::notesIn;

// The folder macro has to expand to a string literal, because it is joined to the file name by
// literal concatenation.
std::string phoneFile() {
  return *base::readBytes(base::fromUtf8(DAYLEAF_ICAL_TEST_FILES "/phone_export.ics"));
}

// `added` counts occurrences, not files or lines: the eight fall in seven files, as 21 May takes
// two, and each 英会話 entry fills several lines.
TEST(IcalImport, PhoneExportLandsInTheDailyNotesLineByLine) {
  reminders::testing::TestFolder folder;
  // Without a line end here, the import has to break the line itself, or its first entry would run
  // on from the existing text.
  ASSERT_TRUE(base::writeText(folder.holder + u"20240521.txt", u"既存の予定"));  // no line end
  const auto outcome =
      testing::importInto(folder.holder, phoneFile(), makeDate(2024, 5, 1), makeDate(2024, 12, 31));
  EXPECT_EQ(outcome.added, 8u);
  EXPECT_EQ(outcome.failedPath, u"");
  const Notes expected = {
      {"20240507.txt", {"19:00–20:30 英会話", "駅前教室", "テキスト持参, 3課", "宿題あり"}},
      // 20:00 in New York in summer (UTC-4) is 9:00 the next morning in Japan.
      {"20240511.txt", {"09:00–10:00 ニューヨークと電話会議"}},
      {"20240521.txt",
       {"既存の予定", "08:30–09:15 朝の打ち合わせ", "19:00–20:30 英会話", "駅前教室",
        "テキスト持参, 3課", "宿題あり"}},
      // 28 May is moved to the 29th by an instance of its own; 14 May is excluded.
      {"20240529.txt", {"18:00–19:30 英会話（振替）"}},
      {"20240601.txt", {"終日 旅行"}},
      {"20240602.txt", {"終日 旅行"}},
      // In winter New York is UTC-5.
      {"20241221.txt", {"10:00–10:30 冬の電話会議"}},
  };
  EXPECT_EQ(notesIn(folder.holder), expected);
}

TEST(IcalImport, ASecondImportAddsNothingAndARangeLimitsTheDates) {
  reminders::testing::TestFolder folder;
  testing::importInto(folder.holder, phoneFile(), makeDate(2024, 5, 1), makeDate(2024, 5, 31));
  const Notes once = notesIn(folder.holder);
  EXPECT_EQ(once.size(), 4u);  // 7, 11, 21 and 29 May
  // This range takes in the first one. The count of 3 is 1 June, 2 June and 21 December, so the
  // five occurrences of May are not added twice.
  const auto again =
      testing::importInto(folder.holder, phoneFile(), makeDate(2024, 5, 1), makeDate(2024, 12, 31));
  EXPECT_EQ(again.added, 3u);  // only the dates of June and December are new
  Notes after = notesIn(folder.holder);
  for (const auto& [name, lines] : once) EXPECT_EQ(after[name], lines) << name;
}

// A date in UNTIL is included, so event a still falls on 31 July. Event b starts on a Monday,
// which its rule does not name, yet that day uses up one of COUNT, so 29 March is not reached.
// Event c has UNTIL in UTC: 20240126T000000Z is 09:00 on the 26th at offset 540, later than 10:00
// on the 25th.
TEST(IcalImport, RulesWithUntilCountAndMonthlyDays) {
  const std::string file =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
      "BEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20240131\r\n"
      "RRULE:FREQ=MONTHLY;BYMONTHDAY=31;UNTIL=20240731\r\nSUMMARY:月末\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240101\r\n"
      "RRULE:FREQ=MONTHLY;BYDAY=-1FR;COUNT=3\r\nEXDATE;VALUE=DATE:20240223\r\n"
      "SUMMARY:最終金曜\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:c\r\nDTSTART:20240105T100000\r\nDTEND:20240105T110000\r\n"
      "RRULE:FREQ=DAILY;INTERVAL=10;UNTIL=20240126T000000Z\r\nSUMMARY:十日毎\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  const auto read = readCalendar(file, makeDate(2024, 1, 1), makeDate(2024, 12, 31), 540);
  ASSERT_EQ(read.errorLine, 0u) << base::toUtf8(read.error);
  std::vector<std::string> seen;
  for (const auto& o : read.occurrences) {
    seen.push_back(base::toUtf8(base::formatCompact(o.date) + u" " + o.summary));
  }
  // The last Fridays: 26 January, and 23 February excluded but counted.
  EXPECT_EQ(seen, (std::vector<std::string>{"20240101 最終金曜",  // DTSTART itself counts first
                                            "20240105 十日毎", "20240115 十日毎", "20240125 十日毎",
                                            "20240126 最終金曜", "20240131 月末", "20240331 月末",
                                            "20240531 月末", "20240731 月末"}));
}

TEST(IcalImport, AFileThatCannotBeReadNamesTheLine) {
  const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  const std::string event = "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240507T090000\r\n";
  struct Case {
    std::string bytes;
    size_t line;
  } cases[] = {
      {"", 1},
      {"hello\r\n", 1},
      {"BEGIN:VEVENT\r\n", 1},
      {head + "BEGIN:VEVENT\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 3},
      {head + "BEGIN:VEVENT\r\nDTSTART:20240230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 4},
      {head + event + "RRULE:FREQ=HOURLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 6},
      {head + event + "RRULE:FREQ=YEARLY;BYWEEKNO=20\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 6},
      {head + event + "DURATION:1H\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 6},
      {head + event + "SUMMARY 会議\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", 6},
      {head + event + "END:VTODO\r\nEND:VCALENDAR\r\n", 6},
      {head + event + "END:VEVENT\r\n", 7},
      {head + event + "END:VEVENT\r\nEND:VCALENDAR\r\nBEGIN:VEVENT\r\n", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto read = readCalendar(c.bytes, makeDate(2024, 1, 1), makeDate(2024, 12, 31), 540);
    EXPECT_EQ(read.errorLine, c.line);
    EXPECT_FALSE(read.error.empty());
    EXPECT_TRUE(read.occurrences.empty());
  }
}

// The leap day comes back once, and k5 1.txt on the four fifth Sundays of 2024. Each imported note
// holds the text twice, on the 終日 line and on a line below it.
TEST(IcalImport, TheBooksOwnExportReadsBackIntoAnotherHolder) {
  reminders::testing::TestFolder folder;
  ASSERT_TRUE(base::writeText(folder.holder + u"0229.txt", u"閏日\r\n"));
  ASSERT_TRUE(base::writeText(folder.holder + u"k5 1.txt", u"第五日曜\r\n"));
  core::HolderTable holders(folder.app, folder.app + u"script" + base::kPathSeparator);
  reminders::NoticeTables notices(folder.app);
  const std::u16string file = folder.app + u"book.ics";
  ASSERT_TRUE(exportBook(holders, notices, {}, makeDate(2024, 1, 1), "20240101T000000Z", file)
                  .failedPath.empty());
  const std::u16string other = folder.app + u"other" + base::kPathSeparator;
  ASSERT_TRUE(base::makeFolder(other));
  testing::importInto(other, *base::readBytes(file), makeDate(2024, 1, 1), makeDate(2024, 12, 31));
  const Notes expected = {{"20240229.txt", {"終日 閏日", "閏日"}},
                          {"20240331.txt", {"終日 第五日曜", "第五日曜"}},
                          {"20240630.txt", {"終日 第五日曜", "第五日曜"}},
                          {"20240929.txt", {"終日 第五日曜", "第五日曜"}},
                          {"20241229.txt", {"終日 第五日曜", "第五日曜"}}};
  EXPECT_EQ(notesIn(other), expected);
}

TEST(IcalImport, ARuleCountingFromCenturiesAgoIsRefusedNotLeftHalfRead) {
  const std::string file =
      "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:10000101\r\n"
      "RRULE:FREQ=DAILY;COUNT=999999999\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  const auto far = readCalendar(file, makeDate(9000, 1, 1), makeDate(9000, 12, 31), 540);
  EXPECT_EQ(far.errorLine, 5u);
  EXPECT_TRUE(far.occurrences.empty());
  const auto near = readCalendar(file, makeDate(2024, 1, 1), makeDate(2024, 1, 31), 540);
  EXPECT_EQ(near.errorLine, 0u);
  EXPECT_EQ(near.occurrences.size(), 31u);
}

}  // namespace
}  // namespace app::ical
