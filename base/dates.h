// Dates: std::chrono::year_month_day throughout. Weekday numbers are
// 1 = Sunday ... 7 = Saturday; weekday names come from one table.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using Date = std::chrono::year_month_day;

Date makeDate(int year, unsigned month, unsigned day);
int yearOf(const Date& d);
int monthOf(const Date& d);
int dayOf(const Date& d);

Date addDays(const Date& d, int days);
int daysBetween(const Date& from, const Date& to);  // to - from
// Whole months forward (or back); a day the new month lacks becomes its last
// day: 31 March - 1 month is 28 or 29 February.
Date addMonthsClamped(const Date& d, int months);
// What 29 February becomes whole years on, in a year without it.
enum class LeapDayRule { LastOfFebruary, FirstOfMarch };
Date addYears(const Date& d, int years, LeapDayRule leapDay);

// The date of a year, month and day where a month outside 1-12 or a day
// outside the month rolls over into the following (or back into the
// preceding) months, as the classic date serial does: (2023, 2, 29) is
// 1 March 2023, (2024, 13, 1) is 1 January 2025, (2024, 3, 0) is 29 February.
Date rolledDate(int year, int month, int day);

// Gregorian: divisible by 4 and not by 100, or by 400.
bool isLeapYear(int year);
// The number of the last day of month 1-12 of the year; 0 for another month.
int lastDayOfMonth(int year, int month);

// Week of the month of a day: 1 for days 1-7, 2 for 8-14, 3 for 15-21,
// 4 for 22-28, 5 for the rest.
int weekOfMonth(int day);

// 1 = Sunday ... 7 = Saturday.
int weekdayNumber(const Date& d);

// The full Japanese weekday name of weekday 1-7 ("日曜日" ... "土曜日");
// empty text for any other number.
std::u16string weekdayName(int weekday);
std::u16string weekdayName(const Date& d);

// "2001年7月31日": numbers without leading zeros.
std::u16string yearMonthDayText(const Date& d);

// Date values count days from 30 December 1899 (the fraction being the time
// of day).
inline constexpr std::chrono::sys_days kDateValueEpoch = std::chrono::year{1899} / 12 / 30;
double toDateValue(const Date& d);
Date fromDateValue(double value);

// The system date parser. Accepted forms (spaces around the text trimmed,
// digits may be full-width, month and day with or without leading zeros):
//   yyyy/m/d   yyyy-m-d   yyyy.m.d   yyyy年m月d日
//   m/d/yyyy   m-d-yyyy               (month first when the year comes last)
// The year has four digits (1000-9999); the day must exist in its month.
// Anything else is no date: "20010731", "2001/2/30", "2001/13/1", "abc".
std::optional<Date> parseDate(std::u16string_view text);
// The same without the 年月日 form: digits and separators only.
std::optional<Date> parseNumericDate(std::u16string_view text);

// "yyyy/mm/dd", "yyyymmdd" forms used in data files.
std::u16string formatSlashed(const Date& d);
std::u16string formatCompact(const Date& d);

// The date of eight ASCII digits "yyyymmdd" ("20240229"), or nothing when the
// text is anything else or names no real day ("20230229", "2024229").
std::optional<Date> parseCompact(std::u16string_view text);

}  // namespace base
