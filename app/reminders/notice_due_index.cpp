#include "app/reminders/notice_due_index.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "app/reminders/notice_numbers.h"

namespace app::reminders {

namespace {

using base::Date;

// Years whose leap pattern, with the year before, takes each possible shape:
// neither leap, this one leap, the one before leap. A yearly or monthly
// notice falls on the same month and day in every year of the same shape.
constexpr int kSampleYears[] = {2023, 2024, 2025};

// A yearly notice's occurrence lies 1 to 366 days after its due date; a
// monthly one's 0 to about 61.
constexpr int kMaxYearlyDays = 366;
constexpr int kMaxMonthlyDays = 62;

int monthDayKey(const Date& d) {
  return base::monthOf(d) * 100 + base::dayOf(d);
}

// The key of `date` under which `kind`'s records are filed.
int dateKey(NoteKind kind, const Date& date) {
  switch (kind) {
    case NoteKind::Daily:
      return base::yearOf(date) * 10000 + monthDayKey(date);
    case NoteKind::Yearly:
      return monthDayKey(date);
    case NoteKind::Monthly:
      return base::dayOf(date);
    case NoteKind::Weekly:
    case NoteKind::NthWeekday:
      return base::weekdayNumber(date);
  }
  return 0;
}

// The keys of the dates a record can be due on; nothing when the record is
// not of its kind's usual shape (it is then tried on every date).
std::optional<std::vector<int>> recordKeys(NoteKind kind, const NoticeRecord& r) {
  std::vector<int> keys;
  switch (kind) {
    case NoteKind::Daily: {
      // Due when the notice date is the date's "yyyymmdd".
      if (r.when.size() != 8) return std::nullopt;
      const auto when = digitsValue(r.when);
      if (!when) return std::nullopt;
      keys.push_back(*when);
      break;
    }
    case NoteKind::Yearly: {
      // Due the days count before the next month and day (rolled over when
      // the month lacks the day).
      if (r.target.size() != 4) return std::nullopt;
      const auto monthDay = digitsValue(r.target);
      const auto days = wholeDays(r.when);
      if (!monthDay || !days || *days < 1 || *days > kMaxYearlyDays) return std::nullopt;
      const int month = *monthDay / 100;
      const int day = *monthDay % 100;
      if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
      for (int year : kSampleYears) {
        keys.push_back(monthDayKey(base::addDays(base::rolledDate(year, month, day), -*days)));
      }
      break;
    }
    case NoteKind::Monthly: {
      // Due the days count before a day of month in a month that has it.
      const auto day = digitsValue(r.target);
      const auto days = wholeDays(r.when);
      if (!day || !days || *day < 1 || *day > 31 || *days < 0 || *days > kMaxMonthlyDays) {
        return std::nullopt;
      }
      for (int year : kSampleYears) {
        for (int month = 1; month <= 12; ++month) {
          if (*day > base::lastDayOfMonth(year, month)) continue;
          const Date occurrence =
              base::makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(*day));
          keys.push_back(base::dayOf(base::addDays(occurrence, -*days)));
        }
      }
      break;
    }
    case NoteKind::Weekly: {
      // Due on its notice weekday.
      const auto notice = digitsValue(r.when);
      if (!notice || *notice < 1 || *notice > 7) return std::nullopt;
      keys.push_back(*notice);
      break;
    }
    case NoteKind::NthWeekday: {
      // Due the days count before its weekday.
      if (r.target.size() != 2) return std::nullopt;
      const auto weekday = digitsValue(r.target.substr(1, 1));
      const auto days = wholeDays(r.when);
      if (!weekday || !days || *weekday < 1 || *weekday > 7) return std::nullopt;
      keys.push_back(1 + ((*weekday - 1 - *days) % 7 + 7) % 7);
      break;
    }
  }
  std::ranges::sort(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace

NoticeDueIndex::NoticeDueIndex(NoteKind kind, const std::vector<NoticeRecord>& records)
    : kind_(kind) {
  for (uint32_t i = 0; i < records.size(); ++i) {
    const auto keys = recordKeys(kind, records[i]);
    if (!keys) {
      everyDate_.push_back(i);
      continue;
    }
    for (int key : *keys) byDateKey_[key].push_back(i);
  }
}

std::vector<uint32_t> NoticeDueIndex::candidates(const Date& date) const {
  const auto filed = byDateKey_.find(dateKey(kind_, date));
  if (filed == byDateKey_.end()) return everyDate_;
  std::vector<uint32_t> merged;
  merged.reserve(filed->second.size() + everyDate_.size());
  std::ranges::merge(filed->second, everyDate_, std::back_inserter(merged));
  return merged;
}

}  // namespace app::reminders
