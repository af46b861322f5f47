// The totals and balances, label by label and line by line.
#include "app/accounts/account_totals.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/text.h"

namespace app::accounts {
namespace {

using base::makeDate;
using Status = Report::Status;

// The item name is the same for all records because no report reads it.
AccountRecord rec(std::u16string category, std::u16string date, int32_t amount) {
  return {u"品", std::move(category), std::move(date), amount};
}

// Splits at the line feed only, so each line but the last keeps its carriage return and the
// expected values must show it. UTF-8 strings keep failure output readable.
std::vector<std::string> lines(const std::u16string& text) {
  std::vector<std::string> out;
  for (const auto& line : base::split(text, u'\n')) out.push_back(base::toUtf8(line));
  return out;
}

TEST(AccountTotalsTest, CategoryGroupsInOrderOfFirstAppearance) {
  // The third record's date "x" cannot be read, yet the report is Ready because categories are
  // grouped without looking at dates. 食費 collects 300 + 100 in the slot it got first.
  const RecordTable records = {rec(u"食費", u"2024/05/01", 300), rec(u"交通", u"2024/05/02", 200),
                               rec(u"食費", u"x", 100)};
  const Report report = categoryReport(records);
  ASSERT_TRUE(report.ready());
  EXPECT_EQ(report.text, u"食費 400\r\n交通 200\r\n合計     600");
  EXPECT_EQ(categoryReport({}).status, Status::NoRecords);
  EXPECT_EQ(totalReport(records), u"600");
}

TEST(AccountTotalsTest, MonthlyGroupsWriteTheYearWheneverItChanges) {
  // December 2023 gathers 100 + 7 although a 2024 record stands between, and January gathers 50 +
  // 3 from two date spellings. November 2023 first appears after 2024, so the 2023 heading is
  // written again.
  const RecordTable records = {rec(u"a", u"2023/12/05", 100), rec(u"a", u"2024/01/10", 50),
                               rec(u"a", u"2023/12/20", 7), rec(u"a", u"2024年1月3日(水)", 3),
                               rec(u"a", u"2023/11/1", 1)};
  const Report report = monthlyReport(records);
  ASSERT_TRUE(report.ready());
  EXPECT_EQ(report.text,
            u"2023年\r\n12月       107\r\n2024年\r\n1月       53\r\n2023年\r\n11月       1\r\n"
            u"合計     161");
  EXPECT_EQ(monthlyReport({}).status, Status::NoRecords);
}

TEST(AccountTotalsTest, ADateWithoutItsYearStopsEveryDateReport) {
  const RecordTable good = {rec(u"a", u"2024年5月1日", 10), rec(u"a", u"2024/5/2", 5)};
  // The second date has no year, so it cannot be placed in a month. That single record is enough
  // to stop the date reports, even though the first one is readable.
  const RecordTable bad = {rec(u"a", u"2024/05/01", 10), rec(u"a", u"5月1日", 5)};
  const DateRange may{makeDate(2024, 5, 1), makeDate(2024, 5, 31)};
  EXPECT_EQ(rangeReport(good, may).text, u"15") << "2024年5月1日 counts in May";
  EXPECT_EQ(monthlyReport(good).text, u"2024年\r\n5月       15\r\n合計     15");

  EXPECT_EQ(monthlyReport(bad).status, Status::BadDate);
  EXPECT_EQ(rangeReport(bad, may).status, Status::BadDate);
  // The unreadable date is on the income side here and on the expense side in the next check, so
  // both tables are seen to be tested.
  EXPECT_EQ(rangeBalanceReport(good, bad, may).status, Status::BadDate);
  EXPECT_EQ(monthlyBalanceReport(bad, good).status, Status::BadDate);
  EXPECT_EQ(categoryReport(bad).status, Status::Ready) << "categories need no dates";
  // Balances over all records never read the dates, so both tables simply add up to 15.
  EXPECT_EQ(balanceReport(bad, good), u"支出　15\r\n収入　15\r\n収支　0\r\n");
}

TEST(AccountTotalsTest, RangeAnswerTakesDatesOrEightDigits) {
  const DateRange may{makeDate(2024, 5, 1), makeDate(2024, 5, 31)};
  // An empty range means the answer must be refused. 20240230 has eight digits but names no real
  // day, and 2024050 is one digit short of the eight-digit form.
  const struct {
    std::u16string answer;
    std::optional<DateRange> range;
  } cases[] = {
      {u"2024/05/01 2024/05/31", may},
      {u"20240501 20240531", may},
      {u"2024/5/1 20240531 extra", may},
      {u"2024/05/01", {}},
      {u"2024/05/01  2024/05/31", {}},  // the second part is the empty text between the spaces
      {u"abc 2024/05/31", {}},
      {u"20240230 20240301", {}},
      {u"2024050 20240531", {}},
      {u"2024/05/01　2024/05/31", {}},  // a full-width space separates nothing
  };
  for (const auto& c : cases) {
    const auto range = parseRangeAnswer(c.answer);
    // ASSERT rather than EXPECT: it leaves the test on a mismatch, so c.range is known to hold a
    // value when it is read below.
    ASSERT_EQ(range.has_value(), c.range.has_value()) << base::toUtf8(c.answer);
    if (range) {
      EXPECT_EQ(range->start, c.range->start);
      EXPECT_EQ(range->end, c.range->end);
    }
  }
  // The days lie just outside and exactly on both ends of May, and each amount is a different
  // power of ten, so the sum tells which records counted: 110 is the 10 and the 100, the two end
  // days.
  const RecordTable records = {rec(u"a", u"2024/04/30", 1), rec(u"a", u"2024/05/01", 10),
                               rec(u"a", u"2024/05/31", 100), rec(u"a", u"2024/06/01", 1000)};
  EXPECT_EQ(rangeReport(records, *parseRangeAnswer(u"20240501 20240531")).text, u"110");
  // The dates are accepted in reverse order, but no day lies in such a range, so the sum is 0.
  EXPECT_EQ(rangeReport(records, *parseRangeAnswer(u"2024/05/31 2024/05/01")).text, u"0");
}

TEST(AccountTotalsTest, WeekEndsTodayOrYesterdayOnTheStartingDay) {
  // The trailing notes name today's weekday and the starting weekday. Where the two match, the
  // range ends the day before: Wednesday the 8th with start 4 covers the 1st to the 7th, seven
  // full days.
  const struct {
    base::Date today;
    int weekStart;
    base::Date start, end;
  } cases[] = {
      {makeDate(2024, 5, 8), 1, makeDate(2024, 5, 5), makeDate(2024, 5, 8)},    // Wed, Sunday
      {makeDate(2024, 5, 12), 1, makeDate(2024, 5, 5), makeDate(2024, 5, 11)},  // Sun, Sunday
      {makeDate(2024, 5, 8), 2, makeDate(2024, 5, 6), makeDate(2024, 5, 8)},    // Wed, Monday
      {makeDate(2024, 5, 8), 4, makeDate(2024, 5, 1), makeDate(2024, 5, 7)},    // Wed, Wednesday
      {makeDate(2024, 5, 11), 7, makeDate(2024, 5, 4), makeDate(2024, 5, 10)},  // Sat, Saturday
  };
  for (const auto& c : cases) {
    const DateRange range = weekRange(c.today, c.weekStart);
    EXPECT_EQ(range.start, c.start) << base::dayOf(c.today) << " " << c.weekStart;
    EXPECT_EQ(range.end, c.end) << base::dayOf(c.today) << " " << c.weekStart;
  }
}

TEST(AccountTotalsTest, BalancesOfTheWholeYearAndOfTheWeek) {
  // The week of Wednesday 8 May starting on Sunday runs from the 5th to the 8th. The 300 of 1 May
  // falls outside it, so the week shows 800 where the full balance shows 1100.
  const RecordTable expenses = {rec(u"a", u"2024/05/06", 800), rec(u"a", u"2024/05/01", 300)};
  const RecordTable income = {rec(u"b", u"2024/05/07", 3000)};
  EXPECT_EQ(balanceReport(expenses, {}), u"支出　1100\r\n収入　0\r\n収支　-1100\r\n");
  EXPECT_EQ(rangeBalanceReport(expenses, income, weekRange(makeDate(2024, 5, 8), 1)).text,
            u"支出　800\r\n収入　3000\r\n収支　2200");
}

TEST(AccountTotalsTest, MonthlyBalanceLineByLine) {
  // The three months cover the three shapes: April has both sides (500 + 300 against 3000), May
  // only an expense and June only an income. Neither table is in calendar order, so the sort is
  // exercised too.
  const RecordTable expenses = {rec(u"a", u"2024/04/03", 500), rec(u"a", u"2024/05/09", 500),
                                rec(u"a", u"2024/04/20", 300)};
  const RecordTable income = {rec(u"b", u"2024/06/25", 2000), rec(u"b", u"2024/04/25", 3000)};
  const Report report = monthlyBalanceReport(expenses, income);
  ASSERT_TRUE(report.ready());
  EXPECT_EQ(
      lines(report.text),
      (std::vector<std::string>{"2024年\r", "4月\r", "支出　800\r", "収入　3000\r", "収支　2200\r",
                                "5月\r", "支出　500\r", "収支　-500\r", "6月\r", "収入　2000\r",
                                "収支　2000\r", "総支出　1300\r", "総収入　5000\r", "収支　3700"}));
  // Two empty tables give an empty text, not totals of zero.
  EXPECT_EQ(monthlyBalanceReport({}, {}).text, u"");
}

TEST(AccountTotalsTest, MonthlyBalanceKeysMonthsByTheirDateNotTheirText) {
  // "2026/2/3" sorts after "2026/12" as text; as a date it is February.
  const RecordTable expenses = {rec(u"a", u"2026/12/01", 100), rec(u"a", u"2026/2/3", 50),
                                rec(u"a", u"2026/02/10", 25), rec(u"a", u"2025/12/31", 1)};
  const RecordTable income = {rec(u"b", u"2026/2/28", 70)};
  // February adds 50 + 25 from two spellings of the month and sets them against 70, giving -5. The
  // 2026 heading is written once for both of its months, and December closes without income at
  // -100.
  EXPECT_EQ(monthlyBalanceReport(expenses, income).text,
            u"2025年\r\n12月\r\n支出　1\r\n収支　-1\r\n"
            u"2026年\r\n2月\r\n支出　75\r\n収入　70\r\n収支　-5\r\n"
            u"12月\r\n支出　100\r\n収支　-100\r\n"
            u"総支出　176\r\n総収入　70\r\n収支　-106");
}

TEST(AccountTotalsTest, SumsBeyondThirtyTwoBitsAreWrittenWhole) {
  // Two of the largest 32-bit amounts already make 4294967294, which a 32-bit sum could not hold.
  // The same total is checked through the plain, the category and the balance report.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const RecordTable records = {rec(u"a", u"2024/05/01", kMax), rec(u"a", u"2024/05/02", kMax)};
  EXPECT_EQ(totalReport(records), u"4294967294");
  EXPECT_EQ(categoryReport(records).text, u"a 4294967294\r\n合計     4294967294");
  EXPECT_EQ(balanceReport({}, records), u"支出　0\r\n収入　4294967294\r\n収支　4294967294\r\n");
}

}  // namespace
}  // namespace app::accounts
