#include "koyomi/events.h"

#include <gtest/gtest.h>

#include <cmath>

#include "koyomi/almanac.h"
#include "koyomi/positions.h"

namespace koyomi {
namespace {

constexpr double kMinute = 1.0 / 60.0;

double hoursOf(int h, int m) {
  return h + m * kMinute;
}

// Tokyo, 35.66 N 139.74 E, sea level, on 2024-01-01.
class TokyoNewYear2024 : public testing::Test {
 protected:
  void SetUp() override { almanac.set(35.66, 139.74, 0.0, 2024, 1, 1); }
  Almanac almanac;
};

TEST_F(TokyoNewYear2024, SunEvents) {
  struct Case {
    int index;
    double time;
    double value;
    double valueTolerance;
  };
  const Case cases[] = {
      {1, hoursOf(6, 50), 118.0, 0.5},   // sunrise
      {2, hoursOf(16, 38), 242.0, 0.5},  // sunset
      {3, hoursOf(11, 44), 31.3, 0.05},  // transit: altitude
      {4, hoursOf(6, 15), 113.2, 0.5},   // dawn
      {5, hoursOf(17, 14), 246.9, 0.5},  // dusk
  };
  for (const Case& c : cases) {
    const Event event = almanac.sunEvent(c.index).value();
    EXPECT_NEAR(event.time, c.time, kMinute) << c.index;
    EXPECT_NEAR(event.value, c.value, c.valueTolerance) << c.index;
  }
}

TEST_F(TokyoNewYear2024, MoonEvents) {
  const Event rise = almanac.moonEvent(1).value();
  const Event set = almanac.moonEvent(2).value();
  const Event transit = almanac.moonEvent(3).value();
  EXPECT_NEAR(rise.time, hoursOf(21, 30), kMinute);
  EXPECT_NEAR(rise.value, 78.0, 0.5);
  EXPECT_NEAR(set.time, hoursOf(10, 13), kMinute);
  EXPECT_NEAR(set.value, 285.0, 0.5);
  // Looked for from 21 + 6 h, which is past 24 and so becomes 1 h.
  EXPECT_NEAR(transit.time, hoursOf(3, 28), kMinute);
  EXPECT_NEAR(transit.value, 68.1, 0.05);
}

TEST_F(TokyoNewYear2024, MoonAgeAtNoon) {
  EXPECT_DOUBLE_EQ(almanac.moonAge(12), 19.1);
}

TEST(MoonAge, AroundTheNewMoonAndTheFullMoon) {
  // New moon on the evening of 2024-01-11; full moon on 2024-01-26.
  EXPECT_DOUBLE_EQ(moonAge(dayNumberOf(2024, 1, 11), 12), 29.1);
  EXPECT_DOUBLE_EQ(moonAge(dayNumberOf(2024, 1, 25), 12), 13.6);
  EXPECT_DOUBLE_EQ(moonAge(dayNumberOf(2024, 1, 12), 0), 0.1);
}

TEST(MoonAge, LaterPassNearTheNewMoonDoesNotGoBackAMonth) {
  // A later pass lands just before the new moon of 2028-03-26; the age is
  // counted from that new moon, not from the one a month earlier.
  EXPECT_DOUBLE_EQ(moonAge(dayNumberOf(2028, 4, 10), 12), 14.9);
}

TEST(MoonAge, StaysWithinOneMonthEveryDay) {
  for (double k = dayNumberOf(2000, 1, 1); k < dayNumberOf(2051, 1, 1); k += 1.0) {
    const double age = moonAge(k, 12);
    ASSERT_GE(age, 0.0) << k;
    ASSERT_LT(age, 30.0) << k;
  }
}

TEST(SunEvent, PolarNightHasNoRiseButATransit) {
  const Observer northern{80.0, 139.74, 0.0};
  const double k = dayNumberOf(2024, 12, 21);
  for (SunEventKind kind :
       {SunEventKind::kSunrise, SunEventKind::kSunset, SunEventKind::kDawn, SunEventKind::kDusk}) {
    const Event event = sunEvent(northern, k, kind);
    EXPECT_EQ(event.time, 0.0);
    EXPECT_EQ(event.value, 0.0);
  }
  const Event transit = sunEvent(northern, k, SunEventKind::kTransit);
  EXPECT_NEAR(transit.time, hoursOf(11, 39), kMinute);
  EXPECT_NEAR(transit.value, 90.0 - 80.0 - 23.44, 0.05);  // below the horizon
}

TEST(SunEvent, MidnightSunHasNoSet) {
  const Event set = sunEvent({80.0, 139.74, 0.0}, dayNumberOf(2024, 6, 21), SunEventKind::kSunset);
  EXPECT_EQ(set.time, 0.0);
  EXPECT_EQ(set.value, 0.0);
}

TEST(SunEvent, HeightLowersTheHorizon) {
  const double k = dayNumberOf(2024, 1, 1);
  const Observer sea{35.66, 139.74, 0.0};
  const Observer mountain{35.66, 139.74, 3776.0};
  EXPECT_LT(sunEvent(mountain, k, SunEventKind::kSunrise).time,
            sunEvent(sea, k, SunEventKind::kSunrise).time - 5 * kMinute);
  EXPECT_GT(sunEvent(mountain, k, SunEventKind::kSunset).time,
            sunEvent(sea, k, SunEventKind::kSunset).time + 5 * kMinute);
}

TEST(MoonEvent, DayWithoutMoonriseGivesTheNextOne) {
  // No moonrise on 2024-01-04: the one just after midnight that follows.
  const Observer tokyo{35.66, 139.74, 0.0};
  const Event rise = moonEvent(tokyo, dayNumberOf(2024, 1, 4), MoonEventKind::kMoonrise, 12.0);
  EXPECT_GT(rise.time, 24.0);
  EXPECT_NEAR(rise.time,
              24.0 + moonEvent(tokyo, dayNumberOf(2024, 1, 5), MoonEventKind::kMoonrise, 12.0).time,
              kMinute);
  // No moonset on 2024-01-18: the one of the night before.
  EXPECT_LT(moonEvent(tokyo, dayNumberOf(2024, 1, 18), MoonEventKind::kMoonset, 12.0).time, 0.0);
}

TEST(MoonEvent, MoonNeverRisingIsNotFound) {
  // At 85 N the moon stays below the horizon for days around its southern
  // standstill.
  const Observer northern{85.0, 0.0, 0.0};
  bool sawNotFound = false;
  for (int day = 1; day <= 31; ++day) {
    const Event rise =
        moonEvent(northern, dayNumberOf(2025, 1, day), MoonEventKind::kMoonrise, 12.0);
    EXPECT_FALSE(std::isnan(rise.time) || std::isnan(rise.value));
    if (rise.time == 0.0 && rise.value == 0.0) sawNotFound = true;
  }
  EXPECT_TRUE(sawNotFound);
}

}  // namespace
}  // namespace koyomi
