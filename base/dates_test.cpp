/*
 * Fixes the behaviour of the date helpers with known calendar days and tables of cases. Arithmetic
 * is tested where a month, a year or a leap day is crossed, and the parsers are given refused
 * texts beside the accepted ones. A failing table row prints its input, converted to UTF-8 where
 * it is text, so the row can be found. Dates are built with makeDate, which does not check them,
 * so the expected values must themselves be real days.
 */
#include "base/dates.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace base {
namespace {

// The numbers 0 and 8 lie just outside the table of names and must give empty text, not a read
// beyond the array.
TEST(Dates, WeekdayNumbersStartOnSunday) {
  EXPECT_EQ(weekdayNumber(makeDate(2001, 7, 29)), 1);  // Sunday
  EXPECT_EQ(weekdayNumber(makeDate(2001, 7, 31)), 3);  // Tuesday
  EXPECT_EQ(weekdayNumber(makeDate(2001, 8, 4)), 7);   // Saturday
  EXPECT_EQ(weekdayName(1), u"日曜日");
  EXPECT_EQ(weekdayName(3), u"火曜日");
  EXPECT_EQ(weekdayName(7), u"土曜日");
  EXPECT_EQ(weekdayName(0), u"");
  EXPECT_EQ(weekdayName(8), u"");
}

// 1900 and 2100 are divisible by 100 but not by 400 and so are common years; 2000 is divisible by
// 400 and is a leap year. Months 0 and 13 must give 0, and days 7, 8, 28 and 29 sit on either side
// of a change of week.
TEST(Dates, MonthEndsLeapYearsAndWeeksOfTheMonth) {
  EXPECT_FALSE(isLeapYear(1900));
  EXPECT_TRUE(isLeapYear(2000));
  EXPECT_TRUE(isLeapYear(2004));
  EXPECT_FALSE(isLeapYear(2100));
  EXPECT_EQ(lastDayOfMonth(2004, 2), 29);
  EXPECT_EQ(lastDayOfMonth(2003, 2), 28);
  EXPECT_EQ(lastDayOfMonth(2003, 4), 30);
  EXPECT_EQ(lastDayOfMonth(2003, 12), 31);
  EXPECT_EQ(lastDayOfMonth(2003, 0), 0);
  EXPECT_EQ(lastDayOfMonth(2003, 13), 0);
  EXPECT_EQ(weekOfMonth(1), 1);
  EXPECT_EQ(weekOfMonth(7), 1);
  EXPECT_EQ(weekOfMonth(8), 2);
  EXPECT_EQ(weekOfMonth(28), 4);
  EXPECT_EQ(weekOfMonth(29), 5);
  EXPECT_EQ(weekOfMonth(31), 5);
}

// The rows cover a clamp going back and going forward, a day that needs none, and moves across the
// turn of the year. Twelve months on from 29 February 2004 clamps too, to 28 February 2005.
TEST(Dates, AddingMonthsClampsTheDay) {
  struct Case {
    Date from;
    int months;
    Date to;
  } cases[] = {
      {makeDate(2001, 3, 31), -1, makeDate(2001, 2, 28)},
      {makeDate(2004, 3, 31), -1, makeDate(2004, 2, 29)},
      {makeDate(2004, 1, 31), 1, makeDate(2004, 2, 29)},
      {makeDate(2001, 5, 31), 1, makeDate(2001, 6, 30)},
      {makeDate(2001, 12, 15), 1, makeDate(2002, 1, 15)},
      {makeDate(2004, 2, 29), 12, makeDate(2005, 2, 28)},
      {makeDate(2001, 1, 31), -2, makeDate(2000, 11, 30)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(addMonthsClamped(c.from, c.months), c.to) << toUtf8(formatSlashed(c.from));
  }
}

// Each row either names a real day, which must come back unchanged, or overflows in one field.
// Month 0 is December of the year before, and month -11 is twelve months before month 1, so (2024,
// -11, 1) is 1 January 2023.
TEST(Dates, RolledDatesCarryIntoTheNextOrPreviousMonth) {
  struct Case {
    int year, month, day;
    Date expected;
  } cases[] = {
      {2023, 2, 29, makeDate(2023, 3, 1)},  {2024, 2, 29, makeDate(2024, 2, 29)},
      {2024, 4, 31, makeDate(2024, 5, 1)},  {2024, 13, 1, makeDate(2025, 1, 1)},
      {2024, 3, 0, makeDate(2024, 2, 29)},  {2024, 0, 15, makeDate(2023, 12, 15)},
      {2024, 12, 32, makeDate(2025, 1, 1)}, {2024, -11, 1, makeDate(2023, 1, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rolledDate(c.year, c.month, c.day), c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(Dates, YearMonthDayTextHasNoLeadingZeros) {
  EXPECT_EQ(yearMonthDayText(makeDate(2001, 7, 3)), u"2001年7月3日");
  EXPECT_EQ(yearMonthDayText(makeDate(2024, 12, 23)), u"2024年12月23日");
  EXPECT_EQ(weekdayName(makeDate(2024, 12, 23)), u"月曜日");
}

// 1 January 1900 is 2 because 31 December 1899 is already 1. The fraction .75 is a time of day and
// must not move the date, and the 366 days come from 29 February 2024.
TEST(Dates, DateValueCountsFrom30December1899) {
  EXPECT_EQ(toDateValue(makeDate(1899, 12, 30)), 0);
  EXPECT_EQ(toDateValue(makeDate(1900, 1, 1)), 2);
  EXPECT_EQ(toDateValue(makeDate(2000, 1, 1)), 36526);
  EXPECT_EQ(fromDateValue(36526.75), makeDate(2000, 1, 1));
  EXPECT_EQ(addDays(makeDate(2004, 2, 28), 1), makeDate(2004, 2, 29));
  EXPECT_EQ(daysBetween(makeDate(2024, 1, 1), makeDate(2025, 1, 1)), 366);
}

// The refused rows fail at different steps: "20010731" and "abc" have no separator, "2001/7" and
// "2001/7/31/1" have the wrong number of groups, "2001/-7/31" has a group that is not all digits,
// "01/07/31" has no four-digit year, and "2001/2/30" is well formed but no real day.
TEST(Dates, ParserTable) {
  struct Case {
    std::u16string text;
    std::optional<Date> date;
  } cases[] = {
      {u"2001/07/31", makeDate(2001, 7, 31)},
      {u"2001/7/3", makeDate(2001, 7, 3)},
      {u"2001-07-31", makeDate(2001, 7, 31)},
      {u"2001.7.31", makeDate(2001, 7, 31)},
      {u"2001年7月31日", makeDate(2001, 7, 31)},
      {u"07-31-2001", makeDate(2001, 7, 31)},
      {u"12/16/2026", makeDate(2026, 12, 16)},
      {u" ２００４/２/２９ ", makeDate(2004, 2, 29)},
      {u"20010731", std::nullopt},
      {u"2001/2/30", std::nullopt},
      {u"2003/2/29", std::nullopt},
      {u"2001/13/1", std::nullopt},
      {u"2001/0/1", std::nullopt},
      {u"abc", std::nullopt},
      {u"", std::nullopt},
      {u"2001/7", std::nullopt},
      {u"2001/7/31/1", std::nullopt},
      {u"01/07/31", std::nullopt},
      {u"2001/-7/31", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseDate(c.text), c.date) << toUtf8(c.text);
    // The numeric parser takes the same forms except the 年月日 one.
    const bool marked = c.text.find(u'年') != std::u16string::npos;
    // Refused rows count as well: both parsers must turn them down.
    EXPECT_EQ(parseNumericDate(c.text), marked ? std::nullopt : c.date) << toUtf8(c.text);
  }
}

// Month and day are padded to two digits here, unlike in yearMonthDayText; the compact form needs
// that for its fixed length of eight.
TEST(Dates, FileForms) {
  EXPECT_EQ(formatSlashed(makeDate(2001, 7, 3)), u"2001/07/03");
  EXPECT_EQ(formatCompact(makeDate(2001, 7, 3)), u"20010703");
}

// The compact parser depends on position, so seven or nine digits are refused outright. Month 13
// and day 0 pass the digit check and fall to the calendar check, and year 1 is accepted although
// the separator forms start at 1000.
TEST(Dates, CompactFormTable) {
  struct Case {
    std::u16string text;
    std::optional<Date> date;
  } cases[] = {
      {u"20240229", makeDate(2024, 2, 29)}, {u"00010101", makeDate(1, 1, 1)},
      {u"20230229", std::nullopt},          {u"2024229", std::nullopt},
      {u"202402290", std::nullopt},         {u"2024ab01", std::nullopt},
      {u"20241301", std::nullopt},          {u"20240100", std::nullopt},
      {u"２０２４０２２９", std::nullopt},  {u"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseCompact(c.text), c.date) << toUtf8(c.text);
}

}  // namespace
}  // namespace base
