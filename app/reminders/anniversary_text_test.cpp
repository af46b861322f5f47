/*
 * Checks the announcement text for chosen dates, on the day itself and on days near it where
 * nothing may appear. The cases cover the count of years, a leap day in common and leap years,
 * weekday rules, and several records on one day.
 */
#include "app/reminders/anniversary_text.h"

#include <gtest/gtest.h>

namespace app::reminders {
namespace {

using base::makeDate;

TEST(AnniversaryText, ABirthdayGivesTheAgeBeforeTheComment) {
  const std::vector<AnniversaryRecord> records = {
      {u"田中", u"さん", u"1980/05/07", u"歳のお誕生日です"},
  };
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 5, 7)), u"田中さん44歳のお誕生日です\r\n");
  // The year of the date itself is announced with a count of 0; the year before it is not.
  EXPECT_EQ(dueAnniversariesText(records, makeDate(1980, 5, 7)), u"田中さん0歳のお誕生日です\r\n");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 5, 8)), u"");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(1979, 5, 7)), u"");  // not born yet
}

TEST(AnniversaryText, ALeapDayFallsOnTheTwentyEighthInOtherYears) {
  const std::vector<AnniversaryRecord> records = {
      {u"閏", u"君", u"1980/02/29", u"歳のお誕生日です"}};
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2023, 2, 28)), u"閏君43歳のお誕生日です\r\n");
  // 2024 has its own 29 February, so the 28th stays empty and the day is not announced twice.
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 2, 28)), u"");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 2, 29)), u"閏君44歳のお誕生日です\r\n");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2023, 3, 1)), u"");
}

TEST(AnniversaryText, RulesFallOnTheirWeekdayWithoutACount) {
  const std::vector<AnniversaryRecord> records = {
      {u"母", u"", u"*05-2-1", u"母の日です"},
      {u"五回目", u"", u"*04-5-2", u"回目の結婚記念日です"},
  };
  // The second Sunday of May: 12 May 2024, 14 May 2023.
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 5, 12)), u"母母の日です\r\n");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2023, 5, 14)), u"母母の日です\r\n");
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2023, 5, 12)), u"");
  // A fifth Monday of April: 29 April 2024; April 2023 has only four.
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 4, 29)),
            u"五回目回目の結婚記念日です\r\n");
  // Every day of the month is tried, so a fifth Monday that does not exist may not slip to the
  // fourth, 24 April, or to any other day.
  for (int day = 1; day <= 30; ++day) {
    EXPECT_EQ(dueAnniversariesText({records[1]}, makeDate(2023, 4, static_cast<unsigned>(day))),
              u"");
  }
}

TEST(AnniversaryText, RecordsDueTheSameDayComeInTableOrderAndDamagedOnesNever) {
  const std::vector<AnniversaryRecord> records = {
      {u"夫", u"", u"2000/10/10", u"回目の結婚記念日です"},
      {u"謎", u"", u"いつか", u""},
      {u"犬", u"ちゃん", u"2020/10/10", u"歳のお誕生日です"},
      {u"猫", u"", u"2020/10/11", u"歳"},
  };
  // The counts are 2024 - 2000 = 24 and 2024 - 2020 = 4. The unreadable date between the two
  // records is passed over without ending the search, and the record of the 11th is not due.
  EXPECT_EQ(dueAnniversariesText(records, makeDate(2024, 10, 10)),
            u"夫24回目の結婚記念日です\r\n犬ちゃん4歳のお誕生日です\r\n");
}

}  // namespace
}  // namespace app::reminders
