#include "koyomi/solar_term.h"

#include <gtest/gtest.h>

#include <array>

#include "koyomi/positions.h"

namespace koyomi {
namespace {

SolarTerm termOf(int year, int month, int day) {
  return solarTermOfDay(dayNumberOf(year, month, day));
}

TEST(SolarTermOfDay, RisshunOf2024BeginsInTheEvening) {
  const SolarTerm term = termOf(2024, 2, 4);
  EXPECT_EQ(term.index, 3);  // 立春
  EXPECT_NEAR(term.hour, 17.4, 0.05);
}

TEST(SolarTermOfDay, DayWithinOneDegreeHasNone) {
  const SolarTerm term = termOf(2024, 2, 5);
  EXPECT_EQ(term.index, kNoTerm);
  EXPECT_EQ(term.hour, 0.0);
}

TEST(SolarTermOfDay, CrossingAWholeDegreeNotInTheTableIsNone) {
  EXPECT_EQ(termOf(2024, 2, 6).index, kNoTerm);
}

TEST(SolarTermOfDay, EndOfDayPast360IsTheVernalEquinox) {
  // The sun's longitude runs from 359.5 to 360.49 on 2024-03-20 (equinox 12:06 JST).
  const SolarTerm term = termOf(2024, 3, 20);
  EXPECT_EQ(term.index, 6);  // 春分
  EXPECT_NEAR(term.hour, 12.1, 0.05);
}

TEST(SolarTermOfDay, DayTheMeanLongitudeWrapsHasNone) {
  // 361.49 at the start of 2024-03-22, 2.48 at its end.
  EXPECT_EQ(termOf(2024, 3, 22).index, kNoTerm);
}

// Near perihelion the sun crosses two whole degrees on some days; the term on
// the first of them is found, with the hour of that degree.
TEST(SolarTermOfDay, TermOnTheFirstOfTwoDegreesCrossed) {
  struct Case {
    int year, month, day, index;
    double hour;
  };
  const Case cases[] = {
      {2024, 1, 18, 0, 0.385},    // 土用 at 297, the day runs 296.98 ... 298.00
      {2024, 12, 7, 25, 0.260},   // 大雪 at 255, 254.99 ... 256.00
      {2025, 12, 22, 26, 0.023},  // 冬至 at 270, 269.999 ... 271.02
  };
  for (const Case& c : cases) {
    const SolarTerm term = termOf(c.year, c.month, c.day);
    EXPECT_EQ(term.index, c.index) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_NEAR(term.hour, c.hour, 0.001) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(SolarTermOfDay, EveryTermOnceAYear) {
  // 土用 begins four times a year, every other index once.
  for (int year = 1901; year <= 2099; ++year) {
    std::array<int, kNoTerm + 1> count{};
    const double first = dayNumberOf(year, 1, 1);
    const double next = dayNumberOf(year + 1, 1, 1);
    for (double k = first; k < next - 0.5; k += 1.0) {
      const SolarTerm term = solarTermOfDay(k);
      ++count[term.index];
      if (term.index != kNoTerm) {
        ASSERT_GE(term.hour, 0.0);
        ASSERT_LT(term.hour, 24.0);
      }
    }
    EXPECT_EQ(count[0], 4) << year;
    for (int index = 1; index < kNoTerm; ++index)
      EXPECT_EQ(count[index], 1) << year << " " << index;
  }
}

TEST(TermIndexOfDegree, TableEntries) {
  EXPECT_EQ(termIndexOfDegree(0), 6);
  EXPECT_EQ(termIndexOfDegree(360), 6);
  EXPECT_EQ(termIndexOfDegree(297), 0);
  EXPECT_EQ(termIndexOfDegree(80), 12);   // 入梅
  EXPECT_EQ(termIndexOfDegree(100), 14);  // 半夏
  EXPECT_EQ(termIndexOfDegree(270), 26);
  EXPECT_EQ(termIndexOfDegree(1), kNoTerm);
  EXPECT_EQ(termIndexOfDegree(361), kNoTerm);
}

}  // namespace
}  // namespace koyomi
