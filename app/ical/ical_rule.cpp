/*
 * Turns an RRULE value into a RecurrenceRule, and a rule into start times. parseRecurrenceRule
 * fills the rule or refuses the whole value; occurrenceStarts walks the rule's periods (days,
 * weeks, months or years) and tests each day of a period against the rule. The walk needs dates in
 * ascending order, as it stops at the first one past UNTIL, COUNT or the range. Days tested are
 * charged to the caller's own variable, so they stay spent after the call.
 */
#include "app/ical/ical_rule.h"

#include <algorithm>
#include <charconv>

#include "base/text.h"

namespace app::ical {

namespace {

using Frequency = RecurrenceRule::Frequency;

// Empty parts are kept, and empty text gives one empty part rather than none, so `BYMONTH=` is
// refused by integer instead of passing as an empty list. The parts point into `text`.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// from_chars takes a minus but no plus, so a leading plus is removed first. The whole text must be
// one number: `1H`, empty text and a value too large for int give nothing.
std::optional<int> integer(std::string_view text, int low, int high) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high) {
    return std::nullopt;
  }
  return n;
}

int weekdayOfCode(std::string_view code) {
  for (int i = 0; i < 7; ++i) {
    if (code == kWeekdayCodes[i]) return i + 1;
  }
  return 0;
}

// A list of numbers within ±`high`, zero excluded.
bool numberList(std::string_view value, int low, int high, std::vector<int>& out) {
  for (auto part : splitAt(value, ',')) {
    const auto n = integer(part, low, high);
    if (!n || *n == 0) return false;
    out.push_back(*n);
  }
  return true;
}

int dayOfYear(const base::Date& d) {
  return base::daysBetween(base::makeDate(base::yearOf(d), 1, 1), d) + 1;
}

int daysInYear(int year) {
  return base::isLeapYear(year) ? 366 : 365;
}

// A negative number counts back from `size`: -1 in a month of 31 days is 31 - 1 + 1 = 31. A number
// beyond the size matches nothing, such as 31 in April.
bool inList(const std::vector<int>& list, int value, int size) {
  return std::any_of(list.begin(), list.end(),
                     [&](int n) { return n > 0 ? n == value : size + n + 1 == value; });
}

// The position of a weekday within its month or year, from the start and
// from the end (1 and -1 for the first and the last).
bool nthMatches(int nth, int dayIndex, int size) {
  // For 26 January 2024, (26 - 1) / 7 + 1 = 4 makes it the fourth Friday and (31 - 26) / 7 + 1 = 1
  // also the last, so both 4FR and -1FR match.
  if (nth > 0) return (dayIndex - 1) / 7 + 1 == nth;
  return (size - dayIndex) / 7 + 1 == -nth;
}

struct Period {
  base::Date begin;
  base::Date end;  // inclusive
};

// Keeps a reference to the rule, which has to outlive it; the start is copied.
class Expander {
 public:
  Expander(const WallTime& start, const RecurrenceRule& rule) : start_(start), rule_(rule) {}

  // Period 0 holds the start, and `index` counts steps of the interval, so the periods between two
  // steps are not visited.
  Period period(long long index) const {
    const long long step = index * rule_.interval;
    const base::Date s = start_.date;
    switch (rule_.frequency) {
      case Frequency::Daily: {
        const base::Date d = base::addDays(s, static_cast<int>(step));
        return {d, d};
      }
      case Frequency::Weekly: {
        // With weeks from Monday (2), a start on Sunday (1) gives (1 - 2 + 7) % 7 = 6: its week
        // began six days earlier. With an interval above 1 this decides which weeks are stepped
        // over.
        const int back = (base::weekdayNumber(s) - rule_.weekStart + 7) % 7;
        const base::Date b = base::addDays(s, static_cast<int>(step * 7 - back));
        return {b, base::addDays(b, 6)};
      }
      case Frequency::Monthly: {
        // Counting months from year 0 lets a step carry into the year: November 2024 is 24298,
        // three months on is 24301, which is year 2025, remainder 1, February.
        const long long months = (base::yearOf(s) * 12LL + base::monthOf(s) - 1) + step;
        const int year = static_cast<int>(months / 12);
        const int month = static_cast<int>(months % 12) + 1;
        return {base::makeDate(year, static_cast<unsigned>(month), 1),
                base::makeDate(year, static_cast<unsigned>(month),
                               static_cast<unsigned>(base::lastDayOfMonth(year, month)))};
      }
      case Frequency::Yearly: {
        const int year = base::yearOf(s) + static_cast<int>(step);
        return {base::makeDate(year, 1, 1), base::makeDate(year, 12, 31)};
      }
    }
    return {s, s};
  }

  // The approximate length of a period in days, to skip whole periods.
  int periodDays() const {
    switch (rule_.frequency) {
      case Frequency::Daily:
        return rule_.interval;
      case Frequency::Weekly:
        return 7 * rule_.interval;
      case Frequency::Monthly:
        return 28 * rule_.interval;
      case Frequency::Yearly:
        return 365 * rule_.interval;
    }
    return 1;
  }

  bool fits(const base::Date& d) const {
    const int year = base::yearOf(d);
    const int month = base::monthOf(d);
    const int day = base::dayOf(d);
    const int monthSize = base::lastDayOfMonth(year, month);
    if (!rule_.byMonth.empty() &&
        std::find(rule_.byMonth.begin(), rule_.byMonth.end(), month) == rule_.byMonth.end()) {
      return false;
    }
    if (!rule_.byYearDay.empty() && !inList(rule_.byYearDay, dayOfYear(d), daysInYear(year))) {
      return false;
    }
    if (!rule_.byMonthDay.empty() && !inList(rule_.byMonthDay, day, monthSize)) return false;
    if (!rule_.byDay.empty()) {
      // An ordinal counts within the year only for a yearly rule without BYMONTH, where 20MO is
      // the year's twentieth Monday. With BYMONTH=3, -1SU is the last Sunday of March. Daily and
      // weekly rules ignore the ordinal.
      const bool yearWide = rule_.frequency == Frequency::Yearly && rule_.byMonth.empty();
      const bool ordinals =
          rule_.frequency == Frequency::Monthly || rule_.frequency == Frequency::Yearly;
      const bool any = std::any_of(rule_.byDay.begin(), rule_.byDay.end(), [&](const auto& b) {
        if (b.weekday != base::weekdayNumber(d)) return false;
        if (b.nth == 0 || !ordinals) return true;
        return yearWide ? nthMatches(b.nth, dayOfYear(d), daysInYear(year))
                        : nthMatches(b.nth, day, monthSize);
      });
      if (!any) return false;
    }
    // What the start implies when the rule names no day.
    const bool namesDays =
        !rule_.byDay.empty() || !rule_.byMonthDay.empty() || !rule_.byYearDay.empty();
    // A day the month lacks is passed over, not moved: a monthly rule from 31 January gives
    // nothing in April, and a yearly one from 29 February falls in leap years only.
    if (!namesDays) {
      switch (rule_.frequency) {
        case Frequency::Daily:
          break;
        case Frequency::Weekly:
          if (base::weekdayNumber(d) != base::weekdayNumber(start_.date)) return false;
          break;
        case Frequency::Monthly:
          if (day != base::dayOf(start_.date)) return false;
          break;
        case Frequency::Yearly:
          if (day != base::dayOf(start_.date)) return false;
          // From 10 March, BYMONTH=3,9 gives 10 March and 10 September.
          if (rule_.byMonth.empty() && month != base::monthOf(start_.date)) return false;
          break;
      }
    }
    return true;
  }

  std::vector<base::Date> datesIn(const Period& p, long long& dayBudget) const {
    std::vector<base::Date> dates;
    for (base::Date d = p.begin; d <= p.end; d = base::addDays(d, 1)) {
      --dayBudget;
      if (fits(d)) dates.push_back(d);
    }
    if (rule_.bySetPos.empty()) return dates;
    std::vector<base::Date> chosen;
    const int size = static_cast<int>(dates.size());
    // Positions count among the dates that passed the other lists: with BYDAY=MO,TU,WE,TH,FR in a
    // monthly rule, -1 is the month's last such day. A position beyond the list picks nothing.
    for (int pos : rule_.bySetPos) {
      const int index = pos > 0 ? pos - 1 : size + pos;
      if (index >= 0 && index < size) chosen.push_back(dates[static_cast<size_t>(index)]);
    }
    // Positions stand in the order written, and 1 and -1 pick the same date when there is just
    // one. occurrenceStarts needs ascending dates and would spend COUNT on a repeat.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
  }

 private:
  WallTime start_;
  const RecurrenceRule& rule_;
};

}  // namespace

std::optional<RecurrenceRule> parseRecurrenceRule(std::string_view value, std::string& error) {
  RecurrenceRule rule;
  bool haveFrequency = false;
  for (auto part : splitAt(value, ';')) {
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    if (eq == std::string_view::npos) {
      error = std::string(part);
      return std::nullopt;
    }
    const std::string key = base::toUtf8(base::asciiLower(base::fromUtf8(part.substr(0, eq))));
    const std::string_view v = part.substr(eq + 1);
    bool ok = true;
    if (key == "freq") {
      haveFrequency = true;
      if (v == "DAILY") {
        rule.frequency = Frequency::Daily;
      } else if (v == "WEEKLY") {
        rule.frequency = Frequency::Weekly;
      } else if (v == "MONTHLY") {
        rule.frequency = Frequency::Monthly;
      } else if (v == "YEARLY") {
        rule.frequency = Frequency::Yearly;
      } else {
        ok = false;
      }
    } else if (key == "interval") {
      // Zero has to be refused: every index would give the same period and the walk would not
      // advance.
      const auto n = integer(v, 1, 10000);
      ok = n.has_value();
      if (ok) rule.interval = *n;
    } else if (key == "count") {
      const auto n = integer(v, 1, 1000000000);
      ok = n.has_value();
      if (ok) rule.count = *n;
    } else if (key == "until") {
      rule.until = parseIcalTime(v);
      ok = rule.until.has_value();
    } else if (key == "byday") {
      for (auto code : splitAt(v, ',')) {
        if (code.size() < 2) {
          ok = false;
          break;
        }
        // `-1FR` splits into the weekday FR and the ordinal -1. A missing ordinal is stored as 0,
        // so a written `0FR` is refused.
        const int weekday = weekdayOfCode(code.substr(code.size() - 2));
        const std::string_view nth = code.substr(0, code.size() - 2);
        const auto n = nth.empty() ? std::optional(0) : integer(nth, -53, 53);
        if (weekday == 0 || !n || (!nth.empty() && *n == 0)) {
          ok = false;
          break;
        }
        rule.byDay.push_back({*n, weekday});
      }
    } else if (key == "bymonthday") {
      ok = numberList(v, -31, 31, rule.byMonthDay);
    } else if (key == "bymonth") {
      ok = numberList(v, 1, 12, rule.byMonth);
    } else if (key == "byyearday") {
      ok = numberList(v, -366, 366, rule.byYearDay);
    } else if (key == "bysetpos") {
      ok = numberList(v, -366, 366, rule.bySetPos);
    } else if (key == "wkst") {
      rule.weekStart = weekdayOfCode(v);
      ok = rule.weekStart != 0;
    } else if (key == "byhour" || key == "byminute" || key == "bysecond") {
      // Times within the day: the day stays the same, so they change no date.
    } else {
      ok = false;  // BYWEEKNO, an HOURLY rule and what else this reader does not follow
    }
    if (!ok) {
      error = std::string(part);
      return std::nullopt;
    }
  }
  if (!haveFrequency) {
    error = "FREQ";
    return std::nullopt;
  }
  return rule;
}

std::optional<std::vector<WallTime>> occurrenceStarts(
    const WallTime& start, const RecurrenceRule& rule, const base::Date& first,
    const base::Date& last, const std::optional<WallTime>& untilAsWall, long long& dayBudget) {
  std::vector<WallTime> starts{start};
  // `start` is in the result even when the rule does not fit it, and it uses up the first of
  // COUNT.
  long long counted = 1;
  const Expander expander(start, rule);
  long long index = 0;
  // Without a count, the periods before the range change nothing: skip them.
  if (!rule.count && first > start.date) {
    index = std::max(
        0LL,
        static_cast<long long>(base::daysBetween(start.date, first) / expander.periodDays()) - 2);
  }
  for (;; ++index) {
    const Period p = expander.period(index);
    if (p.begin > last || !p.begin.ok()) break;
    // Checked between periods, so a period once begun is finished and the budget can end below
    // zero, by up to 365 after a leap year.
    if (dayBudget <= 0) return std::nullopt;
    for (const base::Date& d : expander.datesIn(p, dayBudget)) {
      const WallTime t{d, start.minute};
      // Period 0 can begin before the start: for a monthly rule from 15 May it begins on 1 May.
      // The start itself is already listed.
      if (t <= start) continue;
      if (untilAsWall && t > *untilAsWall) return starts;
      // With COUNT=3 and BYDAY=-1FR from 1 January 2024, 26 January is the second, 23 February the
      // third, and 29 March returns here.
      if (rule.count && counted >= *rule.count) return starts;
      ++counted;
      starts.push_back(t);
      // The date past `last` has already been added, so a caller that wants the range alone has to
      // drop it.
      if (d > last) return starts;
    }
  }
  return starts;
}

}  // namespace app::ical
