/*
 * Checks the text functions of lore_text.h with plain values, without a window or the outside
 * libraries. Many cases sit on borders: first and last days of eras, rounding limits and fields
 * that hold no date.
 */
#include "app/lore/lore_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/text.h"

namespace app::lore {
namespace {

using base::makeDate;

TEST(LoreText, ImperialYearAdds660) {
  EXPECT_EQ(imperialYearText(2024), u"2684年");
  EXPECT_EQ(imperialYearText(1900), u"2560年");
}

// Pairs of neighbouring days straddle the changes of era: 1912-07-29 is still 明治, 1912 - 1868 + 1
// = 45, and the next day is already 大正1年.
TEST(LoreText, EraInForceOnTheDateCountedFromOne) {
  struct Case {
    base::Date date;
    std::u16string era;
  } cases[] = {
      {makeDate(1900, 1, 1), u"明治33年"},  {makeDate(1912, 7, 29), u"明治45年"},
      {makeDate(1912, 7, 30), u"大正1年"},  {makeDate(1926, 12, 24), u"大正15年"},
      {makeDate(1926, 12, 25), u"昭和1年"}, {makeDate(1988, 6, 1), u"昭和63年"},
      {makeDate(1989, 1, 7), u"昭和64年"},  {makeDate(1989, 1, 8), u"平成1年"},
      {makeDate(2019, 4, 30), u"平成31年"}, {makeDate(2019, 5, 1), u"令和1年"},
      {makeDate(2024, 1, 1), u"令和6年"},   {makeDate(2050, 12, 31), u"令和32年"},
  };
  // The date goes into the failure text, since all cases share one assertion.
  for (const auto& c : cases) {
    EXPECT_EQ(base::toUtf8(eraYearText(c.date)), base::toUtf8(c.era))
        << base::toUtf8(base::formatSlashed(c.date));
  }
}

// The fields come with and without a trailing space, and the shortest ends after the name, which
// leaves the old date empty.
TEST(LoreText, SixDayResultGivesNameAndOldDate) {
  struct Case {
    std::u16string field;
    std::u16string name;
    std::u16string oldDate;
  } cases[] = {
      {u"赤口  11/20 ", u"赤口", u"11月20日"},
      {u"友引閏 02/01", u"友引", u"閏2月1日"},  // a leap month
      {u"先勝  02/30 ", u"先勝", u"2月30日"},   // the old month has a 30th
      {u"大安  13/01 ", u"大安", u"13/01"},     // no date: shown as it is
      {u"仏滅", u"仏滅", u""},
  };
  for (const auto& c : cases) {
    const SixDayReading r = readSixDayResult(c.field);
    EXPECT_EQ(base::toUtf8(r.sixDayName), base::toUtf8(c.name)) << base::toUtf8(c.field);
    EXPECT_EQ(base::toUtf8(r.oldDate), base::toUtf8(c.oldDate)) << base::toUtf8(c.field);
  }
}

// Truncation alone would turn -0.001 into 0:00, so that case shows that the range is tested first.
// 83.4 gives 83 * 60 / 1000 = 4.98, hence five minutes.
TEST(LoreText, PackedTimeShowsHoursAndMinutes) {
  struct Case {
    double packed;
    std::u16string text;
  } cases[] = {
      {6500.118, u"6:30"}, {0.0, u"0:00"},         {83.4, u"0:05"},
      {23991.2, u"23:59"}, {23992.2, u"24:00"},  // 59.5 minutes and more: the next hour
      {6025.0, u"6:02"},   {6075.0, u"6:04"},    // a half minute: to the even one
      {24500.3, u"24:30"}, {-0.001, u"--:--"},     {-1.0, u"--:--"},
      {90000.0, u"--:--"}, {999999.999, u"--:--"}, {std::nan(""), u"--:--"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(base::toUtf8(packedTimeText(c.packed)), base::toUtf8(c.text)) << c.packed;
}

TEST(LoreText, MoonAgeHasOneDecimal) {
  EXPECT_EQ(moonAgeText(19.1), u"19.1");
  EXPECT_EQ(moonAgeText(0.0), u"0.0");
  // Rounding may carry into the whole number, so the digit after the point cannot be worked out
  // apart from it.
  EXPECT_EQ(moonAgeText(29.96), u"30.0");
  EXPECT_EQ(moonAgeText(99.0), u"99.0");  // the library found no new moon
  EXPECT_EQ(moonAgeText(-1.0), u"");
}

TEST(LoreText, SeasonalDaysOfTheMonthOneALine) {
  EXPECT_EQ(base::toUtf8(seasonalDaysText(2024, 1)),
            "小寒（しょうかん） 2024年1月6日\r\n冬の土用（ふゆのどよう） 2024年1月18日\r\n"
            "大寒（だいかん） 2024年1月20日\r\n");
  // September's list opens with a day in August: a line's date may lie outside the month asked
  // for.
  EXPECT_EQ(base::toUtf8(seasonalDaysText(2024, 9)),
            "二百十日（にひゃくとおか） 2024年8月31日\r\n白露（はくろ） 2024年9月7日\r\n"
            "二百二十日（にひゃくはつか） 2024年9月10日\r\n"
            "秋の彼岸の入（あきのひがんのいり） 2024年9月19日\r\n"
            "秋分（しゅうぶん） 2024年9月22日\r\n");
}

}  // namespace
}  // namespace app::lore
