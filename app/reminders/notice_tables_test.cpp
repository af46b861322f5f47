/*
 * The tests drive the notice lists in three ways: splitting lines and building records without any
 * files, then a NoticeTables object over real list files in a temporary folder. File tests write
 * raw bytes behind the object's back, call read() or a change, and then compare both the table in
 * memory and the exact bytes on disk, since the two must stay in step. The object learns of an
 * outside write only at its next reading or change, so the order of write, read and check matters
 * in each test.
 */
#include "app/reminders/notice_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/reminders/notice_test_folder.h"
#include "base/files.h"
#include "base/testing/unreadable_file.h"
#include "base/text.h"

namespace app::reminders {
namespace {

using base::makeDate;

// A record has five fields whatever the line holds: "3,0512" fills the last three with "0512",
// while "a,,c,d,e" keeps its empty second field, and fields after the fifth are dropped.
TEST(NoticeRecordTest, LinesSplitIntoFiveFieldsAndShortLinesRepeatTheirLastField) {
  struct Case {
    std::u16string line;
    NoticeRecord expected;
  } cases[] = {
      {u"20240504,20240507,20240507.txt,2024年5月4日,2024年5月7日",
       {u"20240504", u"20240507", u"20240507.txt", u"2024年5月4日", u"2024年5月7日"}},
      {u"3,0512", {u"3", u"0512", u"0512", u"0512", u"0512"}},
      {u"lonely", {u"lonely", u"lonely", u"lonely", u"lonely", u"lonely"}},
      {u"a,,c,d,e", {u"a", u"", u"c", u"d", u"e"}},
      {u"a,b,c,d,e,f,g", {u"a", u"b", u"c", u"d", u"e"}},
      {u"a,b,c,d,", {u"a", u"b", u"c", u"d", u""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(splitNoticeLine(c.line), c.expected) << base::toUtf8(c.line);
  }
  // Only a line of exactly five fields can come back unchanged; a shorter one has its last field
  // repeated in the record, and a longer one has lost its tail.
  EXPECT_EQ(noticeLine(cases[0].expected), cases[0].line);
}

// Weekdays count from Sunday as 1, and the weekly notice day is the target less the days, wrapped
// into 1-7: Sunday less 3 is -2, plus 7 gives 5, Thursday. Whole weeks fall away, so 10 days
// equals 3, and 14 lands on the target's own weekday. The nth-weekday number runs from 1 to 35,
// seven to each n: 35 gives n = 5 and weekday 7, hence "57".
TEST(NoticeRecordTest, EachKindBuildsItsFields) {
  struct Case {
    const char* what;
    NoticeRecord built;
    NoticeRecord expected;
  } cases[] = {
      {"daily, notice date in the year before",
       dailyNotice(makeDate(2025, 1, 2), 3),
       {u"20241230", u"20250102", u"20250102.txt", u"2024年12月30日", u"2025年1月2日"}},
      {"yearly", yearlyNotice(5, 7, u"3"), {u"3", u"0507", u"0507.txt", u"3日前", u"5月7日"}},
      {"yearly days as typed",
       yearlyNotice(2, 29, u"07"),
       {u"07", u"0229", u"0229.txt", u"07日前", u"2月29日"}},
      {"monthly", monthlyNotice(5, u"3"), {u"3", u"05", u"05.txt", u"3日前", u"5日"}},
      {"weekly, Sunday 3 days before",
       weeklyNotice(1, 3),
       {u"5", u"1", u"sunday.txt", u"木曜日", u"日曜日"}},
      {"weekly, 10 days is 3", weeklyNotice(1, 10), weeklyNotice(1, 3)},
      {"weekly, a whole week",
       weeklyNotice(3, 14),
       {u"3", u"3", u"Tuesday.txt", u"火曜日", u"火曜日"}},
      {"weekly, later in the week",
       weeklyNotice(7, 2),
       {u"5", u"7", u"saturday.txt", u"木曜日", u"土曜日"}},
      {"nth weekday, first Sunday",
       nthWeekdayNotice(1, u"2"),
       {u"2", u"11", u"k1 1.txt", u"2日前", u"第1日曜日"}},
      {"nth weekday, fifth Saturday",
       nthWeekdayNotice(35, u"3"),
       {u"3", u"57", u"k5 7.txt", u"3日前", u"第5土曜日"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected) << c.what;
}

// The fraction is cut before the range is checked, so "1.9" is 1 but "0.5" becomes 0 and is
// refused. Full-width digits count as digits, and text after the number refuses the whole entry.
TEST(NoticeRecordTest, DaysCountsAreWholePositiveNumbersUpTo32767) {
  struct Case {
    std::u16string text;
    std::optional<int> days;
  } cases[] = {
      {u"3", 3},  {u"07", 7},   {u"1.9", 1}, {u"３", 3},   {u"32767", 32767}, {u"32768", {}},
      {u"0", {}}, {u"0.5", {}}, {u"-2", {}}, {u"abc", {}}, {u"3日", {}},      {u"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(noticeDays(c.text), c.days) << base::toUtf8(c.text);
}

class NoticeTablesTest : public ::testing::Test {
 protected:
  std::u16string path(NoteKind kind) const { return tables.filePath(kind); }
  // Bypasses the tables, so they still hold the old list afterwards. A failed ASSERT leaves only
  // this helper; the test itself goes on.
  void writeList(NoteKind kind, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(path(kind), bytes));
  }
  // Raw bytes rather than decoded lines, so that the encoding and the line endings are compared
  // too.
  std::optional<std::string> list(NoteKind kind) const { return base::readBytes(path(kind)); }

  testing::TestFolder folder;
  // Must stay declared after `folder`: it keeps a reference to folder.app, and members are
  // destroyed in reverse order.
  NoticeTables tables{folder.app};
};

TEST_F(NoticeTablesTest, ReadingSkipsEmptyLinesAndAMissingFileIsAnEmptyList) {
  // The bytes mix CR LF, bare LF and a last line without an ending, and all three must part
  // records alike. The Shift_JIS bytes 93 FA 91 4F come back as 日前.
  writeList(NoteKind::Monthly,
            "3,05,05.txt,3\x93\xfa\x91\x4f,5\x93\xfa\r\n\r\n\r\n"
            "2,31,31.txt\n\n1,01,01.txt,1,1");
  tables.read();
  ASSERT_EQ(tables.records(NoteKind::Monthly).size(), 3u);
  EXPECT_EQ(tables.records(NoteKind::Monthly)[0].whenText, u"3日前");
  EXPECT_EQ(tables.records(NoteKind::Monthly)[1].target, u"31");
  EXPECT_EQ(tables.records(NoteKind::Monthly)[1].targetText, u"31.txt");  // repeated
  EXPECT_EQ(tables.records(NoteKind::Monthly)[2].when, u"1");
  for (NoteKind kind :
       {NoteKind::Daily, NoteKind::Yearly, NoteKind::Weekly, NoteKind::NthWeekday}) {
    EXPECT_TRUE(tables.records(kind).empty());
  }
}

// Lists are kept between readings, so every change of a file must be seen:
// one of another size, one of the same size written later, a removal.
TEST_F(NoticeTablesTest, EachReadingSeesEveryChangeOfTheFiles) {
  writeList(NoteKind::Monthly, "2,31,31.txt\r\n");
  tables.read();
  // The file grows from 13 to 26 bytes, so the change shows even if both writes carry the same
  // time.
  writeList(NoteKind::Monthly, "2,31,31.txt\r\n1,01,01.txt\r\n");
  tables.read();
  ASSERT_EQ(tables.records(NoteKind::Monthly).size(), 2u);

  writeList(NoteKind::Monthly, "2,30,30.txt\r\n1,01,01.txt\r\n");
  const auto file = base::toPath(path(NoteKind::Monthly));
  // The new content is again 26 bytes, and two quick writes may get the same time from the file
  // system. Without this push the file could look unchanged and the reading would be skipped.
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  tables.read();
  EXPECT_EQ(tables.records(NoteKind::Monthly)[0].target, u"30");

  ASSERT_TRUE(base::removeFile(path(NoteKind::Monthly)));
  tables.read();
  EXPECT_TRUE(tables.records(NoteKind::Monthly).empty());

  // Lines given directly leave the table no longer matching its file, so the next read() must look
  // at the file again. No weekly file exists here; if its earlier "missing" state still counted as
  // current, the given record would stay.
  tables.readLines(NoteKind::Weekly, {u"2,3,3.txt"});
  tables.read();
  EXPECT_TRUE(tables.records(NoteKind::Weekly).empty()) << "the file, not the lines given";
}

TEST_F(NoticeTablesTest, AddAppendsToTableAndFileAndRefusesDuplicates) {
  const NoticeRecord first = yearlyNotice(5, 12, u"3");
  EXPECT_EQ(tables.add(NoteKind::Yearly, first), NoticeTables::AddResult::Added);
  // Differs from `first` only in its days, and that is enough: a duplicate needs all five fields
  // equal.
  EXPECT_EQ(tables.add(NoteKind::Yearly, yearlyNotice(5, 12, u"4")),
            NoticeTables::AddResult::Added);
  EXPECT_EQ(tables.add(NoteKind::Yearly, first), NoticeTables::AddResult::Duplicate);
  EXPECT_EQ(tables.records(NoteKind::Yearly).size(), 2u);
  // Shift_JIS with CR LF after every line.
  EXPECT_EQ(list(NoteKind::Yearly),
            std::string("3,0512,0512.txt,3\x93\xfa\x91\x4f,5\x8c\x8e\x31\x32\x93\xfa\r\n"
                        "4,0512,0512.txt,4\x93\xfa\x91\x4f,5\x8c\x8e\x31\x32\x93\xfa\r\n"));

  // Ten days and three days before Monday are both a Friday, so the two calls build identical
  // records and the second is refused.
  EXPECT_EQ(tables.add(NoteKind::Weekly, weeklyNotice(2, 3)), NoticeTables::AddResult::Added);
  EXPECT_EQ(tables.add(NoteKind::Weekly, weeklyNotice(2, 10)), NoticeTables::AddResult::Duplicate);
}

TEST_F(NoticeTablesTest, AnAddThatCannotBeWrittenChangesNothing) {
  // A named variable, because NoticeTables keeps a reference to the folder text; a temporary would
  // be gone before add() used it. The folder is never created, so the list file cannot be made in
  // it.
  const std::u16string missingFolder = folder.app + u"missing" + base::kPathSeparator;
  NoticeTables elsewhere(missingFolder);
  EXPECT_EQ(elsewhere.add(NoteKind::Daily, dailyNotice(makeDate(2030, 1, 1), 3)),
            NoticeTables::AddResult::NotSaved);
  EXPECT_TRUE(elsewhere.records(NoteKind::Daily).empty());
}

// A list file that is there but cannot be read (locked, barred) is not an
// empty list: an add and a delete would otherwise leave one line of it.
TEST_F(NoticeTablesTest, AListThatCannotBeReadIsReportedAndNotWrittenUntilRead) {
  const std::string kept = "5,1,sunday.txt,a,b\r\n6,2,monday.txt,c,d\r\n";
  writeList(NoteKind::Weekly, kept);
  {
    // The file stays unreadable while this object lives, which is why the checks sit in their own
    // block; the comparison after the block needs to read the file again.
    const auto unreadable = base::testing::UnreadableFile::make(
        base::toPath(path(NoteKind::Weekly)), std::filesystem::perms::owner_write);
    // Some accounts can read a file whatever its permissions say, and then there is nothing to
    // test.
    if (!unreadable) GTEST_SKIP() << "no file can be made unreadable here";
    EXPECT_EQ(tables.read(), std::vector<std::u16string>{path(NoteKind::Weekly)});
    EXPECT_FALSE(tables.wasRead(NoteKind::Weekly));
    EXPECT_EQ(tables.add(NoteKind::Weekly, weeklyNotice(3, 3)), NoticeTables::AddResult::NotRead);
    EXPECT_FALSE(tables.remove(NoteKind::Weekly, 0));
    EXPECT_TRUE(tables.records(NoteKind::Weekly).empty());
  }
  EXPECT_EQ(list(NoteKind::Weekly), kept);
  // Readable again: the next change reads it first.
  EXPECT_EQ(tables.add(NoteKind::Weekly, weeklyNotice(3, 3)), NoticeTables::AddResult::Added);
  // Three rather than one: both lines of `kept` were read in before the new record was appended.
  EXPECT_EQ(tables.records(NoteKind::Weekly).size(), 3u);
  EXPECT_TRUE(tables.read().empty());
}

TEST_F(NoticeTablesTest, RemovingRewritesTheFileOrDeletesItWithTheLastRecord) {
  writeList(NoteKind::Weekly,
            "5,1,sunday.txt,a,b\r\n\r\n6,2,monday.txt,c,d\r\n7,3,Tuesday.txt,e,f");
  tables.read();
  // The index counts records, not lines: the empty line has no index, so 1 is the Monday record.
  ASSERT_TRUE(tables.remove(NoteKind::Weekly, 1));
  // The rewrite comes from the table, so the empty line is gone and the last line, which had no
  // ending, now has CR LF.
  EXPECT_EQ(list(NoteKind::Weekly), std::string("5,1,sunday.txt,a,b\r\n7,3,Tuesday.txt,e,f\r\n"));
  ASSERT_TRUE(tables.remove(NoteKind::Weekly, 0));
  // Index 0 again, because the records after a removed one move down.
  ASSERT_TRUE(tables.remove(NoteKind::Weekly, 0));
  EXPECT_TRUE(tables.records(NoteKind::Weekly).empty());
  EXPECT_FALSE(base::fileExists(path(NoteKind::Weekly)));
}

TEST_F(NoticeTablesTest, AFileBeyondItsCapacityKeepsEveryLine) {
  std::string lines;
  // Three lines more than the table's capacity of 100, numbered in the first field so that the
  // checks can tell which ones were kept.
  for (int i = 1; i <= 103; ++i) lines += std::to_string(i) + ",11,k1 1.txt,x,y\r\n";
  writeList(NoteKind::NthWeekday, lines);
  tables.read();
  EXPECT_EQ(tables.records(NoteKind::NthWeekday).size(), 100u);
  EXPECT_TRUE(tables.full(NoteKind::NthWeekday));
  EXPECT_EQ(tables.add(NoteKind::NthWeekday, nthWeekdayNotice(2, u"1")),
            NoticeTables::AddResult::Full);
  EXPECT_EQ(list(NoteKind::NthWeekday), lines);  // reading and refusing rewrite nothing

  ASSERT_TRUE(tables.remove(NoteKind::NthWeekday, 0));
  const auto kept = base::readLines(path(NoteKind::NthWeekday));
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 102u);
  EXPECT_EQ(kept->front(), u"2,11,k1 1.txt,x,y");
  EXPECT_EQ(kept->back(), u"103,11,k1 1.txt,x,y");
  tables.read();
  EXPECT_EQ(tables.records(NoteKind::NthWeekday).back().when, u"101");
}

TEST_F(NoticeTablesTest, PurgeKeepsDailyNoticesFromTodayOn) {
  EXPECT_EQ(tables.purgePastDaily(makeDate(2024, 5, 10)), NoticeTables::PurgeResult::NoList);
  // The first field decides, not the target: 20240509 goes although its target is in June, and
  // 20240510 stays because a notice dated today is not yet past.
  writeList(NoteKind::Daily,
            "20240509,20240601,20240601.txt,a,b\r\n"  // notice passed, target ahead
            "\r\n"
            "20240510,20240512,20240512.txt,c,d\r\n"
            "20240601,20240602,20240602.txt,e,f\r\n");
  // No read() is needed first: the purge works on the file and then fills the table from what is
  // left.
  ASSERT_EQ(tables.purgePastDaily(makeDate(2024, 5, 10)), NoticeTables::PurgeResult::Purged);
  EXPECT_EQ(list(NoteKind::Daily), std::string("20240510,20240512,20240512.txt,c,d\r\n"
                                               "20240601,20240602,20240602.txt,e,f\r\n"));
  ASSERT_EQ(tables.records(NoteKind::Daily).size(), 2u);

  ASSERT_EQ(tables.purgePastDaily(makeDate(2024, 7, 1)), NoticeTables::PurgeResult::Purged);
  // Unlike remove(), which deletes the file with its last record, a purge leaves one empty line,
  // which reads as an empty list.
  EXPECT_EQ(list(NoteKind::Daily), std::string("\r\n"));
  EXPECT_TRUE(tables.records(NoteKind::Daily).empty());
}

}  // namespace
}  // namespace app::reminders
