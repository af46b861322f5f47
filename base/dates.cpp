/*
 * Does calendar arithmetic on year-month-day values and turns them into text and back. Day
 * arithmetic goes through sys_days, a plain count of days, while month and year arithmetic works
 * on the fields and then repairs a day the new month lacks. Both separator parsers normalize and
 * trim their text and then share separatedDate, which picks the field order from the lengths of
 * the groups. makeDate does not check its fields, so the parsers call ok() before they return a
 * date.
 */
#include "base/dates.h"

#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace base {

using namespace std::chrono;

Date makeDate(int y, unsigned m, unsigned d) {
  return Date{year{y}, month{m}, day{d}};
}
int yearOf(const Date& d) {
  return static_cast<int>(d.year());
}
int monthOf(const Date& d) {
  return static_cast<int>(static_cast<unsigned>(d.month()));
}
int dayOf(const Date& d) {
  return static_cast<int>(static_cast<unsigned>(d.day()));
}

Date addDays(const Date& d, int n) {
  // Counting in days lets month ends and leap days fall out by themselves: 28 February 2004 plus 1
  // is 29 February.
  return Date{sys_days{d} + days{n}};
}

int daysBetween(const Date& from, const Date& to) {
  return static_cast<int>((sys_days{to} - sys_days{from}).count());
}

Date addMonthsClamped(const Date& d, int n) {
  // Adding months changes the year and month and keeps the day, so the result may name no real
  // day: 31 January 2001 minus 2 is first 31 November 2000, which the next line turns into 30
  // November.
  const Date moved = d + months{n};
  return moved.ok() ? moved : Date{moved.year() / moved.month() / last};
}

Date addYears(const Date& d, int n, LeapDayRule leapDay) {
  const Date moved = d + years{n};
  // Of the real dates only 29 February can fail here, since other days exist in every year.
  if (moved.ok()) return moved;
  return leapDay == LeapDayRule::LastOfFebruary ? Date{moved.year() / February / last}
                                                : Date{moved.year() / March / 1};
}

Date rolledDate(int y, int m, int d) {
  // Months are counted from January of year 0 so that one division splits off the year: (2024, 13)
  // gives 24288 + 12 = 24300, which is year 2025 and month0 0, January.
  const int monthsFromZero = y * 12 + (m - 1);
  // Integer division rounds towards zero, so a negative count is shifted by 11 to round down. For
  // -1 this gives year -1 and month0 11; plain division would give year 0 and a negative month0.
  const int wholeYears = monthsFromZero >= 0 ? monthsFromZero / 12 : (monthsFromZero - 11) / 12;
  const unsigned month0 = static_cast<unsigned>(monthsFromZero - wholeYears * 12);
  const sys_days first{year{wholeYears} / month{month0 + 1} / 1};
  // The day is an offset from the first of the month, so day 0 is the day before it and day 32 of
  // December lands on 1 January.
  return Date{first + days{d - 1}};
}

bool isLeapYear(int y) {
  return year{y}.is_leap();
}

int lastDayOfMonth(int y, int m) {
  // Checked before the cast below, which would turn a negative month into a large unsigned number.
  if (m < 1 || m > 12) return 0;
  const year_month_day_last end{year{y}, month_day_last{month{static_cast<unsigned>(m)}}};
  return static_cast<int>(static_cast<unsigned>(end.day()));
}

int weekOfMonth(int d) {
  // Day 14 gives 13 / 7 + 1 = 2 and day 15 gives 14 / 7 + 1 = 3.
  return d <= 28 ? (d - 1) / 7 + 1 : 5;
}

int weekdayNumber(const Date& d) {
  // c_encoding counts from 0 for Sunday, hence the 1 added.
  return static_cast<int>(weekday{sys_days{d}}.c_encoding()) + 1;
}

std::u16string weekdayName(int wd) {
  static constexpr const char16_t* kNames[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                               u"木曜日", u"金曜日", u"土曜日"};
  if (wd < 1 || wd > 7) return {};
  return kNames[wd - 1];
}

std::u16string weekdayName(const Date& d) {
  return weekdayName(weekdayNumber(d));
}

std::u16string yearMonthDayText(const Date& d) {
  return toText(yearOf(d)) + u"年" + toText(monthOf(d)) + u"月" + toText(dayOf(d)) + u"日";
}

double toDateValue(const Date& d) {
  return static_cast<double>((sys_days{d} - kDateValueEpoch).count());
}

Date fromDateValue(double value) {
  // floor and not a plain cast, which rounds towards zero: -0.5 belongs to day -1, 29 December
  // 1899, and a cast would make it day 0.
  return Date{kDateValueEpoch + days{static_cast<int>(std::floor(value))}};
}

namespace {

// The forms written with digits and one kind of separator, in text already
// trimmed and with ASCII digits.
std::optional<Date> separatedDate(std::u16string_view all) {
  char16_t sep = 0;
  // The first of these found anywhere in the text is taken as the separator. Another one mixed in
  // stays inside a group and fails the digit check, as in "2001/7/3-1".
  for (char16_t c : {u'/', u'-', u'.'}) {
    if (all.find(c) != std::u16string_view::npos) {
      sep = c;
      break;
    }
  }
  if (sep == 0) return std::nullopt;
  // Exactly three groups of one to four digits.
  const size_t first = all.find(sep);
  const size_t second = all.find(sep, first + 1);
  if (second == std::u16string_view::npos || all.find(sep, second + 1) != all.npos) {
    return std::nullopt;
  }
  const std::u16string_view parts[3] = {
      all.substr(0, first), all.substr(first + 1, second - first - 1), all.substr(second + 1)};
  for (const auto& p : parts) {
    // The limit of four digits also keeps num below 10000, so its int cannot overflow.
    if (!isAllDigits(p) || p.size() > 4) return std::nullopt;
  }
  int y, m, d;
  auto num = [](std::u16string_view p) {
    int n = 0;
    for (char16_t c : p) n = n * 10 + (c - u'0');
    return n;
  };
  // The lengths decide the order: "2001/7/3" is year first and "12/16/2026" month first, while
  // "01/07/31" has no group of four and is refused.
  if (parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2) {
    y = num(parts[0]), m = num(parts[1]), d = num(parts[2]);
  } else if (parts[2].size() == 4 && parts[0].size() <= 2 && parts[1].size() <= 2) {
    m = num(parts[0]), d = num(parts[1]), y = num(parts[2]);
  } else {
    return std::nullopt;
  }
  // A year such as "0999" has four digits but is refused here. Whether the day exists in its month
  // is left to ok() below.
  if (y < 1000 || m < 1 || m > 12 || d < 1) return std::nullopt;
  const Date date = makeDate(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

std::optional<Date> parseNumericDate(std::u16string_view text) {
  return separatedDate(trim(normalizeDigits(text)));
}

std::optional<Date> parseDate(std::u16string_view text) {
  std::u16string s = trim(normalizeDigits(text));
  // 年月日 form: "2001年7月31日".
  if (endsWith(s, u"日")) {
    // Without its last mark and with the other two turned into slashes, the text becomes
    // "2001/7/31" and takes the common path.
    s.pop_back();
    for (auto& c : s) {
      if (c == u'年' || c == u'月') c = u'/';
    }
    // Keeps the day mark from being accepted after another separator: "2001-7-31日" holds no slash
    // and is refused.
    if (s.find(u'/') == std::u16string::npos) return std::nullopt;
  }
  return separatedDate(s);
}

std::u16string formatSlashed(const Date& d) {
  return toText(yearOf(d)) + u"/" + toText(monthOf(d), 2) + u"/" + toText(dayOf(d), 2);
}

std::u16string formatCompact(const Date& d) {
  return toText(yearOf(d)) + toText(monthOf(d), 2) + toText(dayOf(d), 2);
}

std::optional<Date> parseCompact(std::u16string_view text) {
  // The fixed length makes the three substr positions below valid. Digits are not normalized
  // first, so full-width ones are refused.
  if (text.size() != 8 || !isAllDigits(text)) return std::nullopt;
  auto number = [&](size_t at, size_t length) {
    int n = 0;
    for (char16_t c : text.substr(at, length)) n = n * 10 + (c - u'0');
    return n;
  };
  // Unlike the separator forms there is no lower limit of 1000 for the year: "00010101" is 1
  // January of year 1.
  const Date date = makeDate(number(0, 4), static_cast<unsigned>(number(4, 2)),
                             static_cast<unsigned>(number(6, 2)));
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace base
