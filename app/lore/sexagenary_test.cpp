/*
 * Checks the three joined entries of sexagenaryNames for known dates, then which entries stay
 * empty for bad input, and last the readings alone. Comparison is in UTF-8, so a mismatch prints
 * as text.
 */
#include "app/lore/sexagenary.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace app::lore {
namespace {

struct NamesCase {
  const char16_t* year;
  const char16_t* month;
  const char16_t* day;
  const char16_t* expected;
};

TEST(sexagenaryNames, NamesYearMonthAndDay) {
  const NamesCase cases[] = {
      {u"2024", u"1", u"1", u"甲辰（きのえ たつ）,丙寅（ひのえ とら）,甲子（きのえ ね）"},
      {u"1900", u"1", u"1", u"庚子（かのえ ね）,戊寅（つちのえ とら）,甲戌（きのえ いぬ）"},
      // The year and month change with the civil calendar, not the solar terms.
      {u"2023", u"12", u"31", u"癸卯（みずのと う）,乙丑（きのと うし）,癸亥（みずのと い）"},
      {u"2024", u"2", u"29", u"甲辰（きのえ たつ）,丁卯（ひのと う）,癸亥（みずのと い）"},
      // Before the day count's start the cycle runs on backwards.
      {u"1899", u"12", u"31", u"己亥（つちのと い）,丁丑（ひのと うし）,癸酉（みずのと とり）"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::toUtf8(sexagenaryNames(c.year, c.month, c.day)), base::toUtf8(c.expected))
        << base::toUtf8(c.year) << "-" << base::toUtf8(c.month) << "-" << base::toUtf8(c.day);
  }
}

TEST(sexagenaryNames, LeavesAnEntryEmptyWhenItCannotBeNamed) {
  // 30 February passes the 1 to 31 check but is no real date, so the day entry alone is lost.
  EXPECT_EQ(base::toUtf8(sexagenaryNames(u"2023", u"2", u"30")),
            base::toUtf8(u"癸卯（みずのと う）,乙卯（きのと う）,"));
  // The day needs a valid month, so month 13 empties both entries.
  EXPECT_EQ(base::toUtf8(sexagenaryNames(u"2023", u"13", u"1")),
            base::toUtf8(u"癸卯（みずのと う）,,"));
  // Month and day also depend on the year; the two commas remain.
  EXPECT_EQ(base::toUtf8(sexagenaryNames(u"abc", u"1", u"1")), ",,");
}

TEST(cycleReading, GivesEmptyReadingForUnknownNames) {
  EXPECT_EQ(base::toUtf8(cycleReading(u"壬", u"申")), base::toUtf8(u"（みずのえ さる）"));
  // A name that is not found leaves the separating space in place.
  EXPECT_EQ(base::toUtf8(cycleReading(u"x", u"亥")), base::toUtf8(u"（ い）"));
  EXPECT_EQ(base::toUtf8(cycleReading(u"", u"")), base::toUtf8(u"（ ）"));
}

}  // namespace
}  // namespace app::lore
