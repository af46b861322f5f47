/*
 * Does minute-level arithmetic on wall-clock times and parses date, time and duration values. The
 * parsers make sure a slice holds only digits before turning it into a number, and return nullopt
 * for text they can't accept. No time zone is applied here: a trailing Z is only recorded in the
 * utc flag.
 */
#include "app/ical/ical_time.h"

namespace app::ical {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

bool digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Expects digits only, and at most nine of them so that the result fits an int.
int number(std::string_view text) {
  int n = 0;
  for (char c : text) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

WallTime addMinutes(const WallTime& t, long long minutes) {
  const long long total = t.minute + minutes;
  long long days = total / kMinutesPerDay;
  long long minute = total % kMinutesPerDay;
  // Division truncates toward zero, so a negative rest is moved into the day before: 00:30 minus
  // 60 minutes gives -30, which becomes minute 1410 (23:30) of the previous day.
  if (minute < 0) {
    minute += kMinutesPerDay;
    --days;
  }
  return {base::addDays(t.date, static_cast<int>(days)), static_cast<int>(minute)};
}

long long minutesBetween(const WallTime& from, const WallTime& to) {
  return static_cast<long long>(base::daysBetween(from.date, to.date)) * kMinutesPerDay +
         (to.minute - from.minute);
}

std::optional<IcalTime> parseIcalTime(std::string_view value) {
  if (value.size() < 8 || !digits(value.substr(0, 8))) return std::nullopt;
  const int year = number(value.substr(0, 4));
  const base::Date date = base::makeDate(year, static_cast<unsigned>(number(value.substr(4, 2))),
                                         static_cast<unsigned>(number(value.substr(6, 2))));
  if (year < 1000 || !date.ok()) return std::nullopt;
  // Starts as a date at minute 0; the flag is cleared only once a time part has passed its checks.
  IcalTime t{{date, 0}, true, false};
  if (value.size() == 8) return t;
  std::string_view time = value.substr(8);
  if (time.ends_with('Z')) {
    t.utc = true;
    time.remove_suffix(1);
  }
  if (time.size() != 7 || time[0] != 'T' || !digits(time.substr(1))) return std::nullopt;
  const int hour = number(time.substr(1, 2));
  const int minute = number(time.substr(3, 2));
  const int second = number(time.substr(5, 2));
  // Second 60 is let through for leap seconds; the seconds aren't stored.
  if (hour > 23 || minute > 59 || second > 60) return std::nullopt;
  t.dateOnly = false;
  t.wall.minute = hour * 60 + minute;
  return t;
}

std::optional<long long> parseDuration(std::string_view value) {
  int sign = 1;
  if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
    sign = value[0] == '-' ? -1 : 1;
    value.remove_prefix(1);
  }
  if (value.size() < 3 || value[0] != 'P') return std::nullopt;
  value.remove_prefix(1);
  long long minutes = 0;
  long long seconds = 0;
  bool inTime = false;
  bool any = false;
  while (!value.empty()) {
    if (value[0] == 'T') {
      if (inTime) return std::nullopt;
      inTime = true;
      value.remove_prefix(1);
      continue;
    }
    size_t n = 0;
    while (n < value.size() && n < 9 && value[n] >= '0' && value[n] <= '9') ++n;
    // Fails on a missing number or a missing unit. The run stops at nine digits, so a tenth digit
    // is taken as the unit and rejected below.
    if (n == 0 || n == value.size()) return std::nullopt;
    const long long amount = number(value.substr(0, n));
    const char unit = value[n];
    value.remove_prefix(n + 1);
    any = true;
    // The T decides which units are valid: M counts as minutes after it and is rejected before it.
    if (!inTime && unit == 'W') {
      minutes += amount * 7 * kMinutesPerDay;
    } else if (!inTime && unit == 'D') {
      minutes += amount * kMinutesPerDay;
    } else if (inTime && unit == 'H') {
      minutes += amount * 60;
    } else if (inTime && unit == 'M') {
      minutes += amount;
    } else if (inTime && unit == 'S') {
      seconds += amount;
    } else {
      return std::nullopt;
    }
  }
  if (!any) return std::nullopt;
  // Seconds are summed before the division and the sign comes last, so -PT90S gives -1.
  return sign * (minutes + seconds / 60);
}

}  // namespace app::ical
