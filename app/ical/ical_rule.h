// RRULE values and the dates they give.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ical/ical_time.h"

namespace app::ical {

// BYDAY's weekday codes, Sunday first (weekday 1 is "SU").
inline constexpr std::string_view kWeekdayCodes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

struct RecurrenceRule {
  enum class Frequency { Daily, Weekly, Monthly, Yearly } frequency = Frequency::Daily;
  int interval = 1;
  std::optional<long long> count;
  std::optional<IcalTime> until;
  struct Day {
    int nth = 0;  // 0: every such weekday; -1: the last one ...
    int weekday;  // 1 = Sunday ... 7 = Saturday
  };
  std::vector<Day> byDay;
  std::vector<int> byMonthDay;  // negative: from the month's end
  std::vector<int> byMonth;
  std::vector<int> byYearDay;  // negative: from the year's end
  std::vector<int> bySetPos;
  int weekStart = 2;  // Monday
};

// Parses an RRULE value; on failure `error` names what is wrong (a part this
// reader does not follow, such as FREQ=HOURLY or BYWEEKNO, is refused too).
std::optional<RecurrenceRule> parseRecurrenceRule(std::string_view value, std::string& error);

// The starts of the occurrences of an event that starts at `start` and
// repeats by `rule`, in order, from the first one up to the first one after
// `last` (only the start's date is compared). `start` itself is the first
// occurrence. `untilAsWall` is UNTIL in the start's wall time. Every day
// looked at costs one of `dayBudget`; nothing when it runs out (a rule that
// counts from centuries ago), so that a file cannot keep the reader busy.
std::optional<std::vector<WallTime>> occurrenceStarts(
    const WallTime& start, const RecurrenceRule& rule, const base::Date& first,
    const base::Date& last, const std::optional<WallTime>& untilAsWall, long long& dayBudget);

}  // namespace app::ical
