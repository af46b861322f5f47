/*
 * Turns record tables into report texts. The reports that depend on dates first pass each table
 * through datesOf, which yields one date per record at the same index, and return BadDate when
 * that fails; the range sums and month groups then walk records and dates together by position.
 * Category and month totals are collected in Groups, which keeps first-appearance order, and only
 * the monthly balance sorts its groups afterwards. Amounts are 32-bit but are summed in 64 bits
 * throughout. No state is kept between calls.
 */
#include "app/accounts/account_totals.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/accounts/record_date.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::accounts {
namespace {

using base::kCrLf;
using base::toText;

constexpr std::u16string_view kTotalLabel = u"合計     ";  // five half-width spaces
constexpr std::u16string_view kMonthLabel = u"月       ";  // seven half-width spaces

// The records' dates, or nothing when one of them is no date.
std::optional<std::vector<base::Date>> datesOf(const RecordTable& records) {
  std::vector<base::Date> dates;
  dates.reserve(records.size());
  for (const auto& record : records) {
    auto date = recordDate(record.entryDate);
    // One unreadable date gives up the whole table. Skipping the record instead would shift the
    // later dates, and they would no longer match their records by index.
    if (!date) return std::nullopt;
    dates.push_back(*date);
  }
  return dates;
}

int64_t sumOf(const RecordTable& records) {
  int64_t sum = 0;
  for (const auto& record : records) sum += record.amount;
  return sum;
}

// Expects one date per record, as datesOf returns them. Both end days count, and a range whose
// start is after its end contains no day, so its sum is 0.
int64_t sumWithin(const RecordTable& records, const std::vector<base::Date>& dates,
                  const DateRange& range) {
  int64_t sum = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    if (range.contains(dates[i])) sum += records[i].amount;
  }
  return sum;
}

// Sums keyed by a value of each record, in order of the key's first appearance.
template <typename Key>
struct Groups {
  std::vector<Key> keys;
  std::vector<int64_t> sums;
  std::unordered_map<Key, size_t> index;
  void add(const Key& key, int64_t amount) {
    // The number of keys so far is the slot a new key will take; for a known key try_emplace
    // changes nothing and returns its old slot. The keys 食費, 交通, 食費 thus get slots 0, 1, 0, and
    // keys and sums stay parallel.
    auto [it, added] = index.try_emplace(key, keys.size());
    if (added) {
      keys.push_back(key);
      sums.push_back(0);
    }
    sums[it->second] += amount;
  }
};

// May 2024 becomes 202405. Comparing two such numbers compares the months in calendar order, and
// dividing by 100 gives back the year, with the month as remainder.
int yearMonth(const base::Date& d) {
  return base::yearOf(d) * 100 + base::monthOf(d);
}

Groups<int> monthGroups(const RecordTable& records, const std::vector<base::Date>& dates) {
  Groups<int> groups;
  for (size_t i = 0; i < records.size(); ++i) groups.add(yearMonth(dates[i]), records[i].amount);
  return groups;
}

Report ready(std::u16string text) {
  return {Report::Status::Ready, std::move(text)};
}
const Report kNoRecords{Report::Status::NoRecords, {}};
const Report kBadDate{Report::Status::BadDate, {}};

// The balance is income minus expense, so overspending shows as a negative number. The caller
// decides whether the last line is ended as well: balanceReport asks for it, rangeBalanceReport
// does not.
std::u16string balanceLines(int64_t expense, int64_t income, bool lastLineEnd) {
  return u"支出　" + toText(expense) + std::u16string(kCrLf) + u"収入　" + toText(income) +
         std::u16string(kCrLf) + u"収支　" + toText(income - expense) +
         (lastLineEnd ? std::u16string(kCrLf) : u"");
}

// One part of the range answer as a date.
std::optional<base::Date> rangeDate(std::u16string_view part) {
  if (auto date = base::parseDate(part)) return date;
  // Text the parser refuses gets a second chance as eight digits: 20240501 is rewritten as
  // 2024/05/01. Parsing the result again still refuses impossible days such as 20240230.
  if (part.size() == 8 && base::isNumber(part)) {
    std::u16string slashed(part.substr(0, 4));
    slashed += u'/';
    slashed += part.substr(4, 2);
    slashed += u'/';
    slashed += part.substr(6, 2);
    return base::parseDate(slashed);
  }
  return std::nullopt;
}

}  // namespace

DateRange weekRange(const base::Date& today, int weekStartDay) {
  // On the starting weekday itself the report covers the week just finished: for Sunday 2024-05-12
  // with start day 1 the end is the 11th, and the walk back stops at the 5th.
  const base::Date end =
      base::weekdayNumber(today) == weekStartDay ? base::addDays(today, -1) : today;
  base::Date start = end;
  // Seven steps at most, so the walk ends even when weekStartDay matches no weekday.
  for (int step = 0; step < 7 && base::weekdayNumber(start) != weekStartDay; ++step) {
    start = base::addDays(start, -1);
  }
  return {start, end};
}

std::u16string totalReport(const RecordTable& records) {
  return toText(sumOf(records));
}

Report categoryReport(const RecordTable& records) {
  if (records.empty()) return kNoRecords;
  Groups<std::u16string> groups;
  for (const auto& record : records) groups.add(record.category, record.amount);
  std::u16string text;
  for (size_t g = 0; g < groups.keys.size(); ++g) {
    text += groups.keys[g] + u" " + toText(groups.sums[g]) + std::u16string(kCrLf);
  }
  return ready(text + std::u16string(kTotalLabel) + toText(sumOf(records)));
}

Report monthlyReport(const RecordTable& records) {
  // An empty table has no bad date, so it passes this check and is answered with NoRecords.
  const auto dates = datesOf(records);
  if (!dates) return kBadDate;
  if (records.empty()) return kNoRecords;
  const Groups<int> groups = monthGroups(records, *dates);
  std::u16string text;
  int previousYear = 0;
  for (size_t g = 0; g < groups.keys.size(); ++g) {
    const int year = groups.keys[g] / 100;
    // Only the previous group's year is compared, so a year can be headed more than once: 2023/12,
    // 2024/01, 2023/11 gives the headings 2023, 2024, 2023.
    if (g == 0 || year != previousYear) text += toText(year) + u"年" + std::u16string(kCrLf);
    previousYear = year;
    text += toText(groups.keys[g] % 100) + std::u16string(kMonthLabel) + toText(groups.sums[g]) +
            std::u16string(kCrLf);
  }
  return ready(text + std::u16string(kTotalLabel) + toText(sumOf(records)));
}

Report rangeReport(const RecordTable& records, const DateRange& range) {
  const auto dates = datesOf(records);
  if (!dates) return kBadDate;
  return ready(toText(sumWithin(records, *dates, range)));
}

std::u16string balanceReport(const RecordTable& expenses, const RecordTable& income) {
  return balanceLines(sumOf(expenses), sumOf(income), true);
}

Report rangeBalanceReport(const RecordTable& expenses, const RecordTable& income,
                          const DateRange& range) {
  const auto expenseDates = datesOf(expenses);
  const auto incomeDates = datesOf(income);
  if (!expenseDates || !incomeDates) return kBadDate;
  return ready(balanceLines(sumWithin(expenses, *expenseDates, range),
                            sumWithin(income, *incomeDates, range), false));
}

Report monthlyBalanceReport(const RecordTable& expenses, const RecordTable& income) {
  const auto expenseDates = datesOf(expenses);
  const auto incomeDates = datesOf(income);
  if (!expenseDates || !incomeDates) return kBadDate;

  struct Group {
    int yearMonth;
    bool income;
    int64_t sum;
  };
  std::vector<Group> groups;
  // Grouping each side on its own leaves at most one expense and one income entry per month, which
  // the single waitingExpense below relies on.
  for (const bool isIncome : {false, true}) {
    const Groups<int> side =
        isIncome ? monthGroups(income, *incomeDates) : monthGroups(expenses, *expenseDates);
    for (size_t g = 0; g < side.keys.size(); ++g) {
      groups.push_back({side.keys[g], isIncome, side.sums[g]});
    }
  }
  // Calendar order; within a month the expense before the income.
  std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    return a.yearMonth != b.yearMonth ? a.yearMonth < b.yearMonth : !a.income && b.income;
  });

  // With no records on either side the report is Ready with an empty text, without the total
  // lines; NoRecords is not used here.
  if (groups.empty()) return ready({});
  std::u16string text;
  std::optional<int64_t> waitingExpense;  // this month's expense, before its balance line
  // Writes the balance of a month that had an expense but no income, for example -500 after an
  // expense of 500. Does nothing when the income branch has already written the balance.
  auto closeMonth = [&] {
    if (waitingExpense) text += u"収支　" + toText(-*waitingExpense) + std::u16string(kCrLf);
    waitingExpense.reset();
  };
  int64_t totalExpense = 0;
  int64_t totalIncome = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const Group& group = groups[g];
    const bool newMonth = g == 0 || group.yearMonth != groups[g - 1].yearMonth;
    if (newMonth) {
      // Has to come before the new headings, or the earlier month's balance would appear under the
      // wrong month.
      closeMonth();
      const int year = group.yearMonth / 100;
      if (g == 0 || year != groups[g - 1].yearMonth / 100) {
        text += toText(year) + u"年" + std::u16string(kCrLf);
      }
      text += toText(group.yearMonth % 100) + u"月" + std::u16string(kCrLf);
    }
    if (group.income) {
      text += u"収入　" + toText(group.sum) + std::u16string(kCrLf);
      // With 800 waiting and an income of 3000 the balance is 2200; a month without expense
      // subtracts 0. The reset below keeps closeMonth from adding a second balance line.
      text += u"収支　" + toText(group.sum - waitingExpense.value_or(0)) + std::u16string(kCrLf);
      waitingExpense.reset();
      totalIncome += group.sum;
    } else {
      text += u"支出　" + toText(group.sum) + std::u16string(kCrLf);
      waitingExpense = group.sum;
      totalExpense += group.sum;
    }
  }
  // No later month follows to close the last one.
  closeMonth();
  text += u"総支出　" + toText(totalExpense) + std::u16string(kCrLf);
  text += u"総収入　" + toText(totalIncome) + std::u16string(kCrLf);
  text += u"収支　" + toText(totalIncome - totalExpense);
  return ready(text);
}

std::optional<DateRange> parseRangeAnswer(std::u16string_view answer) {
  const std::vector<std::u16string> parts = base::split(answer, u' ');
  // Two spaces in a row make the second part empty, which then fails as a date. Parts after the
  // second are ignored, and the order of the two dates is not checked.
  if (parts.size() < 2) return std::nullopt;
  const auto start = rangeDate(parts[0]);
  const auto end = rangeDate(parts[1]);
  if (!start || !end) return std::nullopt;
  return DateRange{*start, *end};
}

}  // namespace app::accounts
