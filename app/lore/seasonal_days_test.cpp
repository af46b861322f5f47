/*
 * Compares whole lines of seasonalDayLine, so name, reading and date are checked together. The
 * cases cover ordinary rows, the three rows counted from 立春, the filters, and the arguments that
 * must give an empty line. The last test joins the lines of one month in row order.
 */
#include "app/lore/seasonal_days.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::lore {
namespace {

struct LineCase {
  const char16_t* year;
  const char16_t* filter;
  int row;
  const char16_t* expected;
};

// The message names year, filter and row, because a failed case does not stop the ones after it.
void expectLines(std::initializer_list<LineCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(base::toUtf8(seasonalDayLine(c.year, c.filter, c.row)), base::toUtf8(c.expected))
        << base::toUtf8(c.year) << " filter " << base::toUtf8(c.filter) << " row " << c.row;
  }
}

TEST(seasonalDayLine, DatesSolarTermsAndSeasonalDays) {
  // 節分 moves with the fraction: 2024 gives 3.8693 + 0.242713 * 123 - 30 = 3.72, so 3 February,
  // while 2021 gives 2.99 and so 2 February.
  expectLines({
      {u"2024", u"1", 0, u"小寒（しょうかん） 2024年1月6日"},
      {u"2024", u"1", 1, u"冬の土用（ふゆのどよう） 2024年1月18日"},
      {u"2024", u"1", 2, u"大寒（だいかん） 2024年1月20日"},
      {u"2024", u"2", 3, u"節分（せつぶん） 2024年2月3日"},
      {u"2024", u"2", 4, u"立春（りっしゅん） 2024年2月4日"},
      {u"2024", u"2", 5, u"雨水（うすい） 2024年2月19日"},
      {u"2021", u"2", 3, u"節分（せつぶん） 2021年2月2日"},
      {u"2021", u"2", 4, u"立春（りっしゅん） 2021年2月3日"},
      {u"2024", u"3", 7, u"春の彼岸の入（はるのひがんのいり） 2024年3月17日"},
      {u"2024", u"3", 8, u"春分（しゅんぶん） 2024年3月20日"},
      {u"2024", u"9", 27, u"秋の彼岸の入（あきのひがんのいり） 2024年9月19日"},
      {u"2024", u"9", 28, u"秋分（しゅうぶん） 2024年9月22日"},
      {u"2024", u"12", 35, u"冬至（とうじ） 2024年12月21日"},
      // Far from the years the table was fitted to, day 0 of December is
      // written as the real date it stands for.
      {u"4900", u"12", 35, u"冬至（とうじ） 4900年11月30日"},
  });
}

// 八十八夜, 二百十日 and 二百二十日 count from 立春 of the same year, so they
// fall a day earlier in leap years; the table month still selects them.
TEST(seasonalDayLine, CountsDaysFromRisshunAcrossLeapYears) {
  // For 2024 the formula gives 92, and 1 February plus 90 days is 1 May. In 1900 d is -1 and its
  // floored quarter is also -1, which gives 93 and so 3 May.
  expectLines({
      {u"2024", u"5", 12, u"八十八夜（はちじゅうはちや） 2024年5月1日"},
      {u"2023", u"5", 12, u"八十八夜（はちじゅうはちや） 2023年5月2日"},
      {u"2021", u"5", 12, u"八十八夜（はちじゅうはちや） 2021年5月1日"},
      {u"1900", u"5", 12, u"八十八夜（はちじゅうはちや） 1900年5月3日"},
      {u"2024", u"9", 24, u"二百十日（にひゃくとおか） 2024年8月31日"},
      {u"2024", u"9", 26, u"二百二十日（にひゃくはつか） 2024年9月10日"},
      {u"2023", u"9", 24, u"二百十日（にひゃくとおか） 2023年9月1日"},
      {u"2023", u"9", 26, u"二百二十日（にひゃくはつか） 2023年9月11日"},
      {u"2024", u"8", 24, u""},
  });
}

TEST(seasonalDayLine, FilterSelectsByMonthKindOrAll) {
  // An empty filter equals no month or kind. Rows -1 and 36 lie outside the table, so even "a"
  // selects nothing there.
  expectLines({
      {u"2024", u"s", 4, u"立春（りっしゅん） 2024年2月4日"},
      {u"2024", u"z", 3, u"節分（せつぶん） 2024年2月3日"},
      {u"2024", u"a", 3, u"節分（せつぶん） 2024年2月3日"},
      {u"2024", u"z", 4, u""},
      {u"2024", u"3", 4, u""},
      {u"2024", u"", 4, u""},
      {u"2024", u"a", 36, u""},
      {u"2024", u"12", 36, u""},
      {u"2024", u"a", -1, u""},
      {u"", u"a", 4, u""},
  });
}

TEST(seasonalDayLine, ListsEveryDayOfAMonthInRowOrder) {
  std::u16string lines;
  // Row 36 is one past the table and must add nothing.
  for (int row = 0; row <= 36; ++row) {
    const auto line = seasonalDayLine(u"2024", u"9", row);
    if (!line.empty()) lines += line + u"\n";
  }
  EXPECT_EQ(base::toUtf8(lines), base::toUtf8(u"二百十日（にひゃくとおか） 2024年8月31日\n"
                                              u"白露（はくろ） 2024年9月7日\n"
                                              u"二百二十日（にひゃくはつか） 2024年9月10日\n"
                                              u"秋の彼岸の入（あきのひがんのいり） 2024年9月19日\n"
                                              u"秋分（しゅうぶん） 2024年9月22日\n"));
}

}  // namespace
}  // namespace app::lore
