/*
 * Works out the month and day each record falls on in the asked date's year, and writes a line for
 * those that match the date. Rules and calendar dates differ only in how that day is found and in
 * whether years are counted.
 */
#include "app/reminders/anniversary_text.h"

#include <optional>

#include "app/core/holidays.h"
#include "base/text.h"

namespace app::reminders {

namespace {

struct Due {
  int month;
  int day;
  std::optional<int> years;  // counted for a calendar date only
};

// The record's day in the year of `date`, if it has one there.
std::optional<Due> dayInYearOf(const AnniversaryRecord& record, const base::Date& date) {
  const int year = base::yearOf(date);
  if (const auto rule = parseWeekdayRule(record.date)) {
    const int day = core::nthWeekdayOfMonth(year, rule->month, rule->week, rule->weekday);
    // A month without a fifth such weekday gives day 0, and the record is left out that year.
    if (day == 0) return std::nullopt;
    return Due{rule->month, day, std::nullopt};
  }
  const auto since = parseAnniversaryDate(record.date);
  if (!since || base::yearOf(*since) > year) return std::nullopt;
  int day = base::dayOf(*since);
  // 1980/02/29 gives 28 February in 2023 and 29 February in 2024.
  if (base::monthOf(*since) == 2 && day == 29 && !base::isLeapYear(year)) day = 28;
  return Due{base::monthOf(*since), day, year - base::yearOf(*since)};
}

}  // namespace

std::u16string dueAnniversariesText(const std::vector<AnniversaryRecord>& records,
                                    const base::Date& date) {
  std::u16string text;
  for (const AnniversaryRecord& record : records) {
    const auto due = dayInYearOf(record, date);
    if (!due || due->month != base::monthOf(date) || due->day != base::dayOf(date)) continue;
    text += record.name + record.honorific;
    // Tests whether there is a count, not its value, so the first year prints "0".
    if (due->years) text += base::toText(*due->years);
    text += record.comment;
    text += base::kCrLf;
  }
  return text;
}

}  // namespace app::reminders
