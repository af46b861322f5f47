// Both libraries through their exported functions, as their callers see them.
#include <gtest/gtest.h>

#include <cmath>

#include "koyomi/koyomi1/koyomi1.h"
#include "koyomi/koyomi3/koyomi3.h"

namespace {

constexpr double kTokyoLatitude = 35.66;
constexpr double kTokyoLongitude = 139.74;
// koyomi1 keeps its constant in an unnamed namespace, so the value is repeated here and the two
// must change together.
constexpr double kBadIndex = 999999.999;

double setTokyo(int year, int month, int day) {
  return setset(kTokyoLatitude, kTokyoLongitude, 0.0, year, month, day);
}

struct Koyomi3Day {
  double hour;
  int weekday;
  int termIndex;
};

Koyomi3Day setTokyo3(int year, int month, int day) {
  // No test expects -1, so an output that setdata failed to write shows up.
  Koyomi3Day d{0.0, -1, -1};
  d.hour =
      setdata(kTokyoLatitude, kTokyoLongitude, 0.0, year, month, day, &d.weekday, &d.termIndex);
  return d;
}

// Runs first in its own process under CTest: nothing has been set yet.
TEST(Exports, ReadsBeforeAnySetCallGiveZeroTables) {
  // Starts away from 0, so the first check of it proves that sunrs wrote through the pointer.
  double value = -1.0;
  EXPECT_EQ(sun(1), 0.0);
  EXPECT_EQ(moon(3), 0.0);
  EXPECT_EQ(sunrs(5, &value), 0.0);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(moonrs(1, &value), 0.0);
  EXPECT_EQ(value, 0.0);
}

TEST(Koyomi1, SetsetPacksTheTermAndItsHour) {
  const double packed = setTokyo(2024, 2, 4);  // 立春 at about 17.4 h
  EXPECT_EQ(std::trunc(packed), 3.0);
  // The fraction holds thousandths of the hour: (3.0174365 - 3) x 1000 = 17.4365 h.
  EXPECT_NEAR((packed - 3.0) * 1000.0, 17.4, 0.05);
  EXPECT_EQ(packed, 3.0174365498971225);
}

TEST(Koyomi1, SetsetOnADayWithoutTermIsExactly27) {
  EXPECT_EQ(setTokyo(2024, 2, 5), 27.0);
}

TEST(Koyomi1, SunAndMoonPackTimeAndDegrees) {
  setTokyo(2024, 1, 1);
  const double sunrise = sun(1);
  // The whole part 6840 is 6.84 h, and 6 h 50 min is 6.8333 h; the difference of 0.0067 h is
  // within the minute (0.0167 h) allowed.
  EXPECT_NEAR(std::trunc(sunrise) / 1000.0, 6.0 + 50.0 / 60.0, 1.0 / 60.0);
  EXPECT_NEAR((sunrise - std::trunc(sunrise)) * 1000.0, 118.0, 0.5);
  EXPECT_EQ(sunrise, 6840.1181302255209);
  const double transit = sun(3);
  EXPECT_NEAR((transit - std::trunc(transit)) * 1000.0, 31.3, 0.05);  // the altitude
  const double moonrise = moon(1);
  EXPECT_NEAR(std::trunc(moonrise) / 1000.0, 21.5, 1.0 / 60.0);
  // Reads as 21.503 h and an azimuth of 77.985 degrees.
  EXPECT_EQ(moonrise, 21503.077985106225);
  EXPECT_EQ(geturei(12), 19.1);
}

TEST(Koyomi1, IndexOutOfRangeGivesTheErrorValue) {
  setTokyo(2024, 1, 1);
  EXPECT_EQ(sun(0), kBadIndex);
  EXPECT_EQ(sun(6), kBadIndex);
  EXPECT_EQ(moon(0), kBadIndex);
  EXPECT_EQ(moon(4), kBadIndex);
  // The smallest int would overflow in a range check that first subtracted 1 from the index.
  EXPECT_EQ(sun(-2147483647 - 1), kBadIndex);
  // Pins the error value to the double nearest 999999.999, which callers may compare for equality.
  EXPECT_EQ(kBadIndex, 999999.9989999999525);
}

TEST(Koyomi3, SetdataGivesHourIndexAndWeekday) {
  const Koyomi3Day risshun = setTokyo3(2024, 2, 4);
  EXPECT_EQ(risshun.termIndex, 3);
  EXPECT_NEAR(risshun.hour, 17.4, 0.05);
  // The same hour that koyomi1 returns as 3.0174365498971225, here without the term index added to
  // it.
  EXPECT_EQ(risshun.hour, 17.436549897122678);
  EXPECT_EQ(risshun.weekday, 0);  // a Sunday

  const Koyomi3Day none = setTokyo3(2024, 2, 5);
  EXPECT_EQ(none.termIndex, 27);
  EXPECT_EQ(none.hour, 0.0);
  EXPECT_EQ(none.weekday, 1);
}

TEST(Koyomi3, WeekdayOfSunday2000January9IsZero) {
  EXPECT_EQ(setTokyo3(2000, 1, 9).weekday, 0);
  // Six days after that Sunday comes a Saturday, the other end of the range 0 ... 6.
  EXPECT_EQ(setTokyo3(2000, 1, 15).weekday, 6);
}

TEST(Koyomi3, SetdataAcceptsNullOutputs) {
  EXPECT_NEAR(setdata(kTokyoLatitude, kTokyoLongitude, 0.0, 2024, 2, 4, nullptr, nullptr), 17.4,
              0.05);
}

TEST(Koyomi3, EventsAndMoonAge) {
  setTokyo3(2024, 1, 1);
  double value = 0.0;
  // 6.840056 h is 6 h 50 min 24 s; koyomi1 cuts the same time to 6840 thousandths.
  EXPECT_EQ(sunrs(1, &value), 6.8400560348075192);
  EXPECT_EQ(value, 118.13022552129777);
  EXPECT_EQ(moonrs(2, &value), 10.225003907608921);
  EXPECT_EQ(value, 285.04672057567541);
  EXPECT_EQ(moonage(12), 19.1);
}

// Every event at full precision, at a place above sea level: a change to any
// coefficient or constant of the computation shows here.
TEST(Koyomi3, AllEventsPinnedAtFullPrecision) {
  int weekday = -1;
  int termIndex = -1;
  // Sapporo, 17 m, on the day of the June solstice 2024.
  EXPECT_EQ(setdata(43.06, 141.35, 17.0, 2024, 6, 21, &weekday, &termIndex), 5.879922932168312);
  EXPECT_EQ(termIndex, 13);  // 夏至
  EXPECT_EQ(weekday, 5);
  struct Pinned {
    double time;
    double value;
  };
  // Both tables are in the order of the event indices, which start at 1, hence the index - 1 in
  // the loops below.
  const Pinned sunEvents[] = {
      {3.9039476334443046, 55.901097881432079},  // sunrise
      {19.309669888950275, 304.09757958778067},  // sunset
      {11.606833185344071, 70.378481788292547},  // transit
      {3.1482851474480276, 47.769291705263875},  // dawn
      {20.06544004689691, 312.2297125953296},    // dusk
  };
  // The search for the transit starts six hours after the moonrise hour: 19 + 6 = 25, taken back
  // to 1 h. The nearest transit from there is at -1.777 h, which is 22:13 on 20 June.
  const Pinned moonEvents[] = {
      {19.023904210420813, 130.17301992623231},  // moonrise
      {2.481123855793836, 231.67321824336199},   // moonset
      {-1.776920498357855, 20.579213228351104},  // transit, from 1 h: the one before midnight
  };
  for (int index = 1; index <= 5; ++index) {
    double value = 0.0;
    // The comparison is exact on purpose: even adding the same terms in another order can change
    // the last digits and fail here.
    EXPECT_EQ(sunrs(index, &value), sunEvents[index - 1].time) << index;
    EXPECT_EQ(value, sunEvents[index - 1].value) << index;
  }
  for (int index = 1; index <= 3; ++index) {
    double value = 0.0;
    EXPECT_EQ(moonrs(index, &value), moonEvents[index - 1].time) << index;
    EXPECT_EQ(value, moonEvents[index - 1].value) << index;
  }
  EXPECT_EQ(moonage(12), 14.6);
}

TEST(Koyomi3, IndexOutOfRangeGivesTheErrorPair) {
  setTokyo3(2024, 1, 1);
  double value = 0.0;
  EXPECT_EQ(sunrs(6, &value), 99.9);
  EXPECT_EQ(value, 999.9);
  // Reset before each call, or the 999.9 left by the call before would hide a missing write.
  value = 0.0;
  EXPECT_EQ(sunrs(0, &value), 99.9);
  EXPECT_EQ(value, 999.9);
  value = 0.0;
  EXPECT_EQ(moonrs(4, &value), 99.9);
  EXPECT_EQ(value, 999.9);
  // A null pointer drops the value, but the returned 99.9 still marks the bad index.
  EXPECT_EQ(moonrs(0, nullptr), 99.9);
}

TEST(Exports, OddPlacesAndDatesGiveNumbersNeverNaN) {
  struct Case {
    double latitude, longitude, height;
    int year, month, day;
  };
  // The cases cover both poles, where the cosine of the latitude all but vanishes; a polar night;
  // a height near the largest double and one below sea level; a longitude of countless turns; a
  // latitude that is itself NaN; and dates at both ends of int.
  const Case cases[] = {
      {90.0, 0.0, 0.0, 2024, 6, 21},
      {-90.0, 0.0, 0.0, 2024, 6, 21},
      {80.0, 139.74, 0.0, 2024, 12, 21},
      {35.66, 139.74, 1e308, 2024, 6, 21},
      {35.66, 139.74, -5.0, 2024, 6, 21},
      {35.66, 1e300, 0.0, 2024, 6, 21},
      {NAN, 139.74, 0.0, 2024, 6, 21},
      {35.66, 139.74, 0.0, -2147483647 - 1, 1, 1},
      {35.66, 139.74, 0.0, 2147483647, 2147483647, 2147483647},
  };
  for (const Case& c : cases) {
    int weekday = 0;
    int termIndex = 0;
    // Each library has its own state, so both need a set call before their results for this place
    // can be read.
    const double term = setset(c.latitude, c.longitude, c.height, c.year, c.month, c.day);
    const double hour =
        setdata(c.latitude, c.longitude, c.height, c.year, c.month, c.day, &weekday, &termIndex);
    // NaN compares unequal even to itself, so only isnan can find it.
    EXPECT_FALSE(std::isnan(term) || std::isnan(hour)) << c.latitude << " " << c.year;
    EXPECT_FALSE(std::isnan(geturei(12)) || std::isnan(moonage(12))) << c.latitude << " " << c.year;
    for (int index = 1; index <= 5; ++index) {
      double value = 0.0;
      // || runs from left to right, so sunrs has stored the value before the last isnan reads it.
      EXPECT_FALSE(std::isnan(sun(index)) || std::isnan(sunrs(index, &value)) || std::isnan(value))
          << c.latitude << " " << c.year << " sun " << index;
    }
    for (int index = 1; index <= 3; ++index) {
      double value = 0.0;
      EXPECT_FALSE(std::isnan(moon(index)) || std::isnan(moonrs(index, &value)) ||
                   std::isnan(value))
          << c.latitude << " " << c.year << " moon " << index;
    }
  }
}

TEST(Exports, BothLibrariesComputeTheSame) {
  setTokyo(2024, 1, 1);
  setTokyo3(2024, 1, 1);
  for (int index = 1; index <= 5; ++index) {
    double value = 0.0;
    const double time = sunrs(index, &value);
    // Repeats koyomi1's packing on koyomi3's pair with the same operations in the same order,
    // which is why the results can be compared exactly.
    EXPECT_EQ(sun(index), std::trunc(time * 1000.0) + value * 0.001) << index;
  }
  for (int index = 1; index <= 3; ++index) {
    double value = 0.0;
    const double time = moonrs(index, &value);
    EXPECT_EQ(moon(index), std::trunc(time * 1000.0) + value * 0.001) << index;
  }
  for (int hour : {0, 6, 12, 23}) EXPECT_EQ(geturei(hour), moonage(hour)) << hour;
}

TEST(Exports, LibrariesKeepSeparateStates) {
  setTokyo(2024, 1, 1);
  // This call comes second and sets another date: if the libraries shared one Almanac, geturei
  // would now give 29.1 as well.
  setTokyo3(2024, 1, 11);
  EXPECT_EQ(geturei(12), 19.1);
  EXPECT_EQ(moonage(12), 29.1);
  double value = 0.0;
  // Compares the two sunrises in whole thousandths of an hour, the resolution that koyomi1 keeps.
  EXPECT_NE(std::trunc(sun(1)), std::trunc(sunrs(1, &value) * 1000.0));
}

TEST(Exports, ResultsStayUntilTheNextSetCall) {
  setTokyo(2024, 1, 1);
  const double sunrise = sun(1);
  // Asking for the moon age at other hours must leave the stored events untouched.
  geturei(5);
  geturei(20);
  EXPECT_EQ(sun(1), sunrise);
  // Sunrise in July is far from that of January, so an unchanged result would mean that the new
  // date was not taken up.
  setTokyo(2024, 7, 1);
  EXPECT_NE(sun(1), sunrise);
}

}  // namespace
