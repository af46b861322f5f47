/*
 * Checks the names built from dates, list positions and weekday numbers against literal file
 * names. The expected texts fix the exact capitalisation and zero padding, so a change to either
 * shows up here.
 */
#include "app/core/note_files.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::core {
namespace {

using base::makeDate;

// The dates include edges of the week count: the 29th already belongs to week 5, and the 1st to
// week 1 whatever its weekday. The year 987 shows that years are not padded.
TEST(NoteFiles, NamesOfEachKind) {
  struct Case {
    base::Date date;
    Pane pane;
    std::u16string name;
  } cases[] = {
      {makeDate(2001, 7, 31), Pane::Daily, u"20010731.txt"},
      {makeDate(2001, 7, 31), Pane::Yearly, u"0731.txt"},
      {makeDate(2001, 7, 31), Pane::Monthly, u"31.txt"},
      {makeDate(2001, 7, 31), Pane::Weekly, u"Tuesday.txt"},
      {makeDate(2001, 7, 31), Pane::NthWeekday, u"k5 3.txt"},
      {makeDate(2001, 8, 2), Pane::Weekly, u"Thursday.txt"},
      {makeDate(2001, 8, 3), Pane::Weekly, u"friday.txt"},
      {makeDate(2001, 1, 29), Pane::NthWeekday, u"k5 2.txt"},
      {makeDate(2001, 2, 1), Pane::NthWeekday, u"k1 5.txt"},
      {makeDate(2001, 7, 1), Pane::NthWeekday, u"k1 1.txt"},
      {makeDate(2001, 7, 5), Pane::Daily, u"20010705.txt"},
      {makeDate(987, 7, 5), Pane::Daily, u"9870705.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(noteFileName(c.pane, c.date), c.name) << base::toUtf8(c.name);
  }
}

// Covers both ends of each range, the step from position 7 to 8 where the week changes, and
// numbers just outside, which give empty text.
TEST(NoteFiles, ListPositionsAndWeekdayFiles) {
  EXPECT_EQ(nthWeekdayNoteFileName(1), u"k1 1.txt");
  EXPECT_EQ(nthWeekdayNoteFileName(7), u"k1 7.txt");
  EXPECT_EQ(nthWeekdayNoteFileName(8), u"k2 1.txt");
  EXPECT_EQ(nthWeekdayNoteFileName(35), u"k5 7.txt");
  EXPECT_EQ(nthWeekdayNoteFileName(0), u"");
  EXPECT_EQ(nthWeekdayNoteFileName(36), u"");
  EXPECT_EQ(weeklyNoteFileName(1), u"sunday.txt");
  EXPECT_EQ(weeklyNoteFileName(3), u"Tuesday.txt");
  EXPECT_EQ(weeklyNoteFileName(7), u"saturday.txt");
  EXPECT_EQ(weeklyNoteFileName(8), u"");
}

}  // namespace
}  // namespace app::core
