#include "app/core/note_files.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app {
namespace {

using base::makeDate;

TEST(NoteFiles, NamesOfEachKind) {
  struct Case {
    base::Date date;
    int pane;
    std::u16string name;
  } cases[] = {
      {makeDate(2001, 7, 31), 1, u"20010731.txt"}, {makeDate(2001, 7, 31), 2, u"0731.txt"},
      {makeDate(2001, 7, 31), 3, u"31.txt"},       {makeDate(2001, 7, 31), 4, u"Tuesday.txt"},
      {makeDate(2001, 7, 31), 5, u"k5 3.txt"},     {makeDate(2001, 8, 2), 4, u"Thursday.txt"},
      {makeDate(2001, 8, 3), 4, u"friday.txt"},    {makeDate(2001, 1, 29), 5, u"k5 2.txt"},
      {makeDate(2001, 2, 1), 5, u"k1 5.txt"},      {makeDate(2001, 7, 1), 5, u"k1 1.txt"},
      {makeDate(2001, 7, 5), 1, u"20010705.txt"},  {makeDate(987, 7, 5), 1, u"9870705.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(noteFileName(c.pane, c.date), c.name) << c.pane << " " << base::toUtf8(c.name);
  }
}

TEST(NoteFiles, ListPositionsAndWeekdayFiles) {
  EXPECT_EQ(NthWeekdayNoteFileName(1), u"k1 1.txt");
  EXPECT_EQ(NthWeekdayNoteFileName(7), u"k1 7.txt");
  EXPECT_EQ(NthWeekdayNoteFileName(8), u"k2 1.txt");
  EXPECT_EQ(NthWeekdayNoteFileName(35), u"k5 7.txt");
  EXPECT_EQ(NthWeekdayNoteFileName(0), u"");
  EXPECT_EQ(NthWeekdayNoteFileName(36), u"");
  EXPECT_EQ(WeeklyNoteFileName(1), u"sunday.txt");
  EXPECT_EQ(WeeklyNoteFileName(7), u"saturday.txt");
  EXPECT_EQ(WeeklyNoteFileName(8), u"");
  EXPECT_EQ(weekkan(28), 4);
  EXPECT_EQ(weekkan(29), 5);
}

TEST(NoteFiles, LeapYearsAndMonthEnds) {
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2004));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(GetLastDayOfMonth(2004, 2), 29);
  EXPECT_EQ(GetLastDayOfMonth(2003, 2), 28);
  EXPECT_EQ(GetLastDayOfMonth(2003, 4), 30);
  EXPECT_EQ(GetLastDayOfMonth(2003, 12), 31);
}

}  // namespace
}  // namespace app
