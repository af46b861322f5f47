// The totals and balances of the account book as report texts: five totals
// of the shown side and three balances of expenses against income.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/accounts/account_record.h"
#include "base/dates.h"

namespace app::accounts {

// The days of "this week": from the last `weekStartDay` (1 = Sunday) up to
// today, or the seven days before today when today is that weekday.
struct DateRange {
  base::Date start;
  base::Date end;
  bool contains(const base::Date& d) const { return start <= d && d <= end; }
};
DateRange weekRange(const base::Date& today, int weekStartDay);

// A report's text, or why there is none.
struct Report {
  enum class Status { Ready, NoRecords, BadDate };
  Status status = Status::Ready;
  std::u16string text;
  bool ready() const { return status == Status::Ready; }
};

// 全金額集計: the sum of all amounts.
std::u16string totalReport(const RecordTable& records);
// カテゴリ集計: a line per category in order of first appearance, then the sum.
Report categoryReport(const RecordTable& records);
// 月別集計: a line per month in order of first appearance, a year line
// whenever the year changes between them, then the sum.
Report monthlyReport(const RecordTable& records);
// 今週の集計 and 日付の指定範囲の合計: the sum of the amounts dated within
// the range.
Report rangeReport(const RecordTable& records, const DateRange& range);

// 全金額収支: expense, income and their balance.
std::u16string balanceReport(const RecordTable& expenses, const RecordTable& income);
// 今週の収支: the same over the records dated within the range.
Report rangeBalanceReport(const RecordTable& expenses, const RecordTable& income,
                          const DateRange& range);
// 月別収支: per month in calendar order the expense, the income and the
// balance, then the totals.
Report monthlyBalanceReport(const RecordTable& expenses, const RecordTable& income);

// The answer to the range question: two dates separated by a half-width
// space, each as the date parser takes it or as eight digits yyyymmdd.
// Nothing when either is missing or no date.
std::optional<DateRange> parseRangeAnswer(std::u16string_view answer);

}  // namespace app::accounts
