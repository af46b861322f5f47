/*
 * Checks the weekday and equinox arithmetic on its own, then holiday names through the text
 * overload, which brings in the parsing and every later rule. The dates sit mostly around years in
 * which a rule changed, so a shifted year limit shows up as a wrong or missing name.
 */
#include "app/core/holidays.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::core {
namespace {

TEST(Holidays, NthWeekdayAndEquinoxDays) {
  // February 2024 begins on a Thursday, so a fifth Monday would be day 35 - 3 + 1 = 33, which the
  // month does not have.
  EXPECT_EQ(nthWeekdayOfMonth(2024, 2, 5, 2), 0);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 4, 5, 2), 29);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 1, 2, 2), 8);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 10, 2, 2), 14);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 7, 3, 2), 15);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 9, 3, 2), 16);
  EXPECT_EQ(nthWeekdayOfMonth(2024, 13, 1, 2), 0);
  EXPECT_EQ(vernalEquinoxDay(2024), 20);
  EXPECT_EQ(autumnalEquinoxDay(2024), 22);
  // Years before 1980 make x negative, where rounding down and cutting off the fraction differ.
  EXPECT_EQ(autumnalEquinoxDay(1979), 24);
  EXPECT_EQ(vernalEquinoxDay(1900), 21);
  EXPECT_EQ(autumnalEquinoxDay(1900), 23);
}

TEST(Holidays, NamesByYearAsTheLawHasThem) {
  // An empty name means no holiday. Neighbouring cases belong together: 15 January in 1999 and
  // 2000, or 4 May, which is 休日 in 2004 and 2006 but みどりの日 in 2024. The days around 1 May 2019
  // show one new holiday turning the days on both sides into 休日. The last two cases are a date
  // that does not exist and a year that is no number.
  struct Case {
    const char16_t* y;
    const char16_t* m;
    const char16_t* d;
    std::u16string name;
  } cases[] = {
      {u"1999", u"01", u"15", u"成人の日"},     {u"2000", u"01", u"15", u""},
      {u"2000", u"01", u"10", u"成人の日"},     {u"2024", u"01", u"08", u"成人の日"},
      {u"2024", u"01", u"01", u"元日"},         {u"2024", u"02", u"11", u"建国記念の日"},
      {u"2024", u"02", u"12", u"振替休日"},     {u"2024", u"02", u"23", u"天皇誕生日"},
      {u"2024", u"03", u"20", u"春分の日"},     {u"1988", u"04", u"29", u"天皇誕生日"},
      {u"1990", u"04", u"29", u"みどりの日"},   {u"2024", u"04", u"29", u"昭和の日"},
      {u"2024", u"05", u"03", u"憲法記念日"},   {u"2024", u"05", u"04", u"みどりの日"},
      {u"2024", u"05", u"05", u"子どもの日"},   {u"2024", u"05", u"06", u"振替休日"},
      {u"2002", u"07", u"20", u"海の日"},       {u"2003", u"07", u"20", u""},
      {u"2003", u"07", u"21", u"海の日"},       {u"1993", u"07", u"20", u""},
      {u"2003", u"09", u"15", u"敬老の日"},     {u"2024", u"07", u"15", u"海の日"},
      {u"2020", u"07", u"23", u"海の日"},       {u"2020", u"07", u"24", u"スポーツの日"},
      {u"2021", u"07", u"22", u"海の日"},       {u"2021", u"07", u"23", u"スポーツの日"},
      {u"2021", u"08", u"08", u"山の日"},       {u"2021", u"08", u"09", u"振替休日"},
      {u"2015", u"08", u"11", u""},             {u"2024", u"08", u"11", u"山の日"},
      {u"2024", u"08", u"12", u"振替休日"},     {u"2024", u"09", u"16", u"敬老の日"},
      {u"2024", u"09", u"22", u"秋分の日"},     {u"2024", u"09", u"23", u"振替休日"},
      {u"2015", u"09", u"22", u"休日"},         {u"1999", u"10", u"10", u"体育の日"},
      {u"2019", u"10", u"14", u"体育の日"},     {u"2024", u"10", u"14", u"スポーツの日"},
      {u"2024", u"11", u"03", u"文化の日"},     {u"2024", u"11", u"04", u"振替休日"},
      {u"2024", u"11", u"23", u"勤労感謝の日"}, {u"2018", u"12", u"23", u"天皇誕生日"},
      {u"2018", u"12", u"24", u"振替休日"},     {u"2019", u"12", u"23", u""},
      {u"2024", u"12", u"23", u""},             {u"2019", u"04", u"30", u"休日"},
      {u"2019", u"05", u"01", u"天皇の即位の日"}, {u"2019", u"05", u"02", u"休日"},
      {u"2019", u"05", u"06", u"振替休日"},     {u"2019", u"10", u"22", u"即位礼正殿の儀"},
      {u"1990", u"11", u"12", u"即位礼正殿の儀"}, {u"1993", u"06", u"09", u"結婚の儀"},
      {u"2004", u"05", u"04", u"休日"},         {u"2008", u"05", u"06", u"振替休日"},
      {u"2006", u"05", u"04", u"休日"},         {u"2024", u"06", u"15", u""},
      {u"2024", u"02", u"30", u""},             {u"abcd", u"01", u"01", u""},
  };
  // The date is added to the message, since all cases fail on the same line.
  for (const auto& c : cases) {
    EXPECT_EQ(holidayName(c.y, c.m, c.d), c.name)
        << base::toUtf8(c.y) << "-" << base::toUtf8(c.m) << "-" << base::toUtf8(c.d);
  }
}

}  // namespace
}  // namespace app::core
