/*
 * Checks angle reduction, the day count and the sun and moon series in two ways: against values
 * derived independently, mostly with a tolerance, and against pinned doubles that must match
 * exactly. The day count is held against a second calendar, and the sun series against the hour of
 * a known solstice.
 */
#include "koyomi/positions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace koyomi {
namespace {

TEST(NormalizeAngle, BringsAnglesIntoOneTurnAndLeaves360) {
  EXPECT_DOUBLE_EQ(normalizeAngle(725.0), 5.0);
  EXPECT_DOUBLE_EQ(normalizeAngle(360.0), 360.0);
  // Fifty turns are added: -17720.3 + 18000 = 279.7.
  EXPECT_NEAR(normalizeAngle(-17720.3), 279.7, 1e-9);
  EXPECT_DOUBLE_EQ(normalizeAngle(0.0), 0.0);
  EXPECT_DOUBLE_EQ(normalizeAngle(359.5), 359.5);
  EXPECT_DOUBLE_EQ(normalizeAngle(720.0), 0.0);
  const double turns = normalizeAngle(-720.0);
  EXPECT_EQ(turns, 0.0);
  // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(turns));
}

TEST(NormalizeAngle, EqualsStepsOf360) {
  for (double angle : {4812.67881 * 0.73 + 218.3161, -3456.789012345, 1e6 + 0.1234567, 360.5, -0.25,
                       -359.99999999}) {
    double stepped = angle;
    // As in normalizeAngle, the strict test leaves exactly 360 alone, while the loop's >= carries
    // 720 on to 0.
    if (stepped > 360.0) {
      while (stepped >= 360.0) stepped -= 360.0;
    } else {
      while (stepped < 0.0) stepped += 360.0;
    }
    EXPECT_EQ(normalizeAngle(angle), stepped) << angle;
  }
}

TEST(DayNumber, OfTheEpochDate) {
  // 2000-01-01 0 h JST is 0.875 days before the epoch, plus 64 s of ΔT.
  const double k = dayNumberOf(2000, 1, 1);
  EXPECT_NEAR(k, -0.875 + 64.0 / 86400.0, 1e-12);
  EXPECT_NEAR(k, -0.8742593, 1e-7);
  EXPECT_NEAR(timeArgument(k, 0.0), -0.0023936, 1e-7);
  EXPECT_EQ(k, -0.87425925925925929);
  EXPECT_EQ(timeArgument(k, 0.0), -0.002393591401120491);
}

struct DayPair {
  int year1, month1, day1, year2, month2, day2;
};

TEST(DayNumber, ConsecutiveDatesAreOneApart) {
  // Both dates of a pair lie in one year, so the ΔT part cancels. Across a new year it grows by
  // 0.64 s, about 7.4e-6 of a day, far more than the 1e-9 allowed.
  const DayPair pairs[] = {
      {1996, 2, 29, 1996, 3, 1},  {1997, 2, 28, 1997, 3, 1},  // leap year; negative floor
      {1900, 2, 28, 1900, 3, 1},  {2100, 2, 28, 2100, 3, 1},  // century years are common years
      {2000, 2, 28, 2000, 2, 29}, {2000, 2, 29, 2000, 3, 1},  // ... but not every 400th
      {1999, 1, 31, 1999, 2, 1},  {2024, 12, 30, 2024, 12, 31},
  };
  for (const DayPair& p : pairs) {
    EXPECT_NEAR(dayNumberOf(p.year2, p.month2, p.day2) - dayNumberOf(p.year1, p.month1, p.day1),
                1.0, 1e-9)
        << p.year1 << "-" << p.month1 << "-" << p.day1;
  }
}

TEST(DayNumber, CountsGregorianDaysFrom1800To2200) {
  using namespace std::chrono;
  const sys_days epoch = year{2000} / January / 1;
  for (sys_days d = sys_days{year{1800} / January / 1}; d < sys_days{year{2200} / January / 1};
       d += days{1}) {
    const year_month_day date{d};
    const int y = static_cast<int>(date.year());
    const double deltaTDays = (64.0 + 0.64 * (y - 2000)) / 86400.0;
    // From 0 h JST on 1 January to the epoch at noon is 12 + 9 = 21 hours, or 0.875 of a day.
    const double expected = (d - epoch).count() - 0.875 + deltaTDays;
    ASSERT_NEAR(
        dayNumberOf(y, static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
        expected, 1e-8)
        << y << "-" << static_cast<unsigned>(date.month()) << "-"
        << static_cast<unsigned>(date.day());
  }
}

TEST(DayNumber, StaysFiniteForAnyIntDate) {
  // The year alone gives 365 x 2147481647, about 7.8e11 days, which a 32-bit sum could not hold.
  EXPECT_TRUE(std::isfinite(dayNumberOf(2147483647, 2147483647, 2147483647)));
  EXPECT_TRUE(std::isfinite(dayNumberOf(-2147483647 - 1, -2147483647 - 1, -2147483647 - 1)));
}

// Full-precision values: a change to any coefficient of the series shows here.
TEST(SunPosition, PinnedAtFullPrecision) {
  // T = 0.24 is 0.24 x 365.25 = 87.66 days after the epoch, late March 2000, which fits a
  // longitude some 9 degrees past the equinox.
  const SunPlace sun = sunPosition(0.24);
  EXPECT_EQ(sun.longitudeDeg, 8.7616732551916634);
  EXPECT_EQ(sun.distanceTerm, -0.00064911122926444018);
  EXPECT_EQ(sun.distanceAu, 0.9993510993978536);
  EXPECT_EQ(sun.distanceAu, std::exp(sun.distanceTerm));
}

TEST(MoonPosition, PinnedAtFullPrecision) {
  const MoonPlace moon = moonPosition(0.24);
  EXPECT_EQ(moon.longitudeDeg, 291.17717858139645);
  EXPECT_EQ(moon.latitudeDeg, 0.89133477466276867);
  EXPECT_EQ(moon.parallaxDeg, 0.90718569255886572);
}

TEST(SunPosition, ReachesTheSolsticeAtItsHour) {
  // June solstice 2024: 20 June 20:51 UT = 21 June 5:51 JST.
  const double k = dayNumberOf(2024, 6, 21);
  // 5:51 is 5.85 h. The sun moves about 0.04 degrees an hour, so the tolerance of 0.01 degrees is
  // about a quarter of an hour.
  EXPECT_NEAR(sunPosition(timeArgument(k, 5.85 / 24.0)).longitudeDeg, 90.0, 0.01);
}

}  // namespace
}  // namespace koyomi
