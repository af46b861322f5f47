/*
 * Converts between dates and note file names in both directions. noteFileName builds the name a
 * pane uses for a date, while nextDateOfNoteFile drops the extension, tells the kind of note from
 * the ending, the first letter or the length, and looks for a date that fits. Both directions
 * share the table of weekday names, so a name built here is recognised here. readNoteText stands
 * apart and only joins a file's lines into one text.
 */
#include "app/core/note_files.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::core {

namespace {

// Sunday comes first, so index + 1 is the weekday number. The spelling is used both to build names
// and to recognise them, letter case included.
constexpr const char16_t* kWeeklyNames[] = {u"sunday",   u"monday", u"Tuesday", u"Wednesday",
                                            u"Thursday", u"friday", u"saturday"};

std::u16string nthWeekdayFileName(int week, int weekday) {
  return u"k" + base::toText(week) + u" " + base::toText(weekday) + u".txt";
}

}  // namespace

std::u16string weeklyNoteFileName(int weekday) {
  if (weekday < 1 || weekday > 7) return u"";
  return std::u16string(kWeeklyNames[weekday - 1]) + u".txt";
}

std::u16string nthWeekdayNoteFileName(int position) {
  if (position < 1 || position > 35) return u"";
  // Positions run through week 1, then week 2 and so on: 8 gives (8 - 1) / 7 + 1 = week 2, weekday
  // 1. A multiple of 7 leaves remainder 0 and stands for weekday 7, so 35 is "k5 7.txt".
  return nthWeekdayFileName((position - 1) / 7 + 1, position % 7 == 0 ? 7 : position % 7);
}

std::u16string noteFileName(Pane pane, const base::Date& date) {
  const std::u16string year = base::toText(base::yearOf(date));
  const std::u16string month = base::toText(base::monthOf(date), 2);
  const std::u16string day = base::toText(base::dayOf(date), 2);
  const int weekday = base::weekdayNumber(date);
  switch (pane) {
    case Pane::Daily:
      // The year is not padded, unlike month and day: the year 987 gives a name of seven digits.
      return year + month + day + u".txt";
    case Pane::Yearly:
      return month + day + u".txt";
    case Pane::Monthly:
      return day + u".txt";
    case Pane::Weekly:
      return weeklyNoteFileName(weekday);
    case Pane::NthWeekday:
      return nthWeekdayFileName(base::weekOfMonth(base::dayOf(date)), weekday);
  }
  return u"";
}

std::optional<std::u16string> readNoteText(std::u16string_view path) {
  const auto lines = base::readLines(path);
  if (!lines) return std::nullopt;
  std::u16string text;
  for (const auto& line : *lines) {
    text += line;
    text += base::kCrLf;
  }
  return text;
}

namespace {

// Exact comparison, as the names are stored.
int weeklyFileWeekday(std::u16string_view name) {
  for (int i = 0; i < 7; ++i) {
    if (name == kWeeklyNames[i]) return i + 1;
  }
  return 0;
}

// The first date from `from` on (within about eight years) that satisfies
// `fits`, so every shape of name ends its search.
template <typename Fits>
std::optional<base::Date> firstFrom(const base::Date& from, Fits fits) {
  // 2928 days. The limit ends searches that can never succeed, such as day 45 of a month.
  constexpr int kLimitDays = 366 * 8;
  for (int i = 0; i <= kLimitDays; ++i) {
    const base::Date d = base::addDays(from, i);
    if (fits(d)) return d;
  }
  return std::nullopt;
}

}  // namespace

std::optional<base::Date> nextDateOfNoteFile(std::u16string_view fileName,
                                             const base::Date& today) {
  using base::dayOf;
  using base::monthOf;
  // Checked first because size() - 4 is unsigned and would wrap round for a shorter name.
  if (fileName.size() < 4) return std::nullopt;
  const std::u16string n(fileName.substr(0, fileName.size() - 4));  // without ".txt"
  if (base::endsWith(n, u"day")) {
    const int weekday = weeklyFileWeekday(n);
    if (weekday == 0) return std::nullopt;
    return firstFrom(today, [&](const base::Date& d) { return base::weekdayNumber(d) == weekday; });
  }
  if (base::startsWith(n, u"k")) {
    if (n.size() < 2) return std::nullopt;
    const int week = n[1] - u'0';
    const int weekday = n.back() - u'0';
    // This also turns away characters that are not digits, since their distance from '0' falls
    // outside the ranges.
    if (week < 1 || week > 5 || weekday < 1 || weekday > 7) return std::nullopt;
    // Months without a fifth such weekday are passed over: from 1 February 2001, "k5 3" leads to
    // 29 May.
    return firstFrom(today, [&](const base::Date& d) {
      return base::weekdayNumber(d) == weekday && base::weekOfMonth(dayOf(d)) == week;
    });
  }
  if (!base::isAllDigits(n)) return std::nullopt;
  auto number = [&](size_t pos, size_t len) {
    return static_cast<int>(base::leadingNumber(n.substr(pos, len)));
  };
  // A full date names a single day, so today plays no part; 20010230 is no real date and gives
  // nothing.
  if (n.size() == 8) {
    const base::Date d = base::makeDate(number(0, 4), static_cast<unsigned>(number(4, 2)),
                                        static_cast<unsigned>(number(6, 2)));
    return d.ok() ? std::optional(d) : std::nullopt;
  }
  if (n.size() == 4) {
    const int m = number(0, 2);
    const int day = number(2, 2);
    if (m < 1 || m > 12 || day < 1 || day > 31) return std::nullopt;
    int year = base::yearOf(today);
    // If today is 31 July 2001, "0731" stays in 2001 and "0730" moves on to 2002.
    if (m < monthOf(today) || (m == monthOf(today) && day < dayOf(today))) ++year;
    // 29 February waits for a leap year.
    for (int tries = 0; tries < 8; ++tries, ++year) {
      const base::Date d =
          base::makeDate(year, static_cast<unsigned>(m), static_cast<unsigned>(day));
      if (d.ok()) return d;
    }
    // Reached for days no year has, such as "0230". Eight tries are enough for 29 February even
    // across 2100: 2097 to 2104.
    return std::nullopt;
  }
  if (n.size() == 2) {
    const int day = number(0, 2);
    return firstFrom(today, [&](const base::Date& d) { return dayOf(d) == day; });
  }
  return std::nullopt;
}

}  // namespace app::core
