#include "app/core/note_files.h"

#include "base/text.h"

namespace app {

std::u16string WeeklyNoteFileName(int weekday) {
  static constexpr const char16_t* kNames[] = {u"sunday.txt",   u"monday.txt",   u"Tuesday.txt",
                                               u"Wednesday.txt", u"Thursday.txt", u"friday.txt",
                                               u"saturday.txt"};
  if (weekday < 1 || weekday > 7) return u"";
  return kNames[weekday - 1];
}

std::u16string NthWeekdayNoteFileName(int position) {
  if (position < 1 || position > 35) return u"";
  const int week = (position - 1) / 7 + 1;
  const int weekday = position % 7 == 0 ? 7 : position % 7;
  return u"k" + base::toText(week) + u" " + base::toText(weekday) + u".txt";
}

int weekkan(int day) { return day <= 28 ? (day - 1) / 7 + 1 : 5; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int GetLastDayOfMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::u16string noteFileName(int pane, const base::Date& date) {
  const std::u16string year = base::toText(base::yearOf(date));
  const std::u16string month = base::toText(base::monthOf(date), 2);
  const std::u16string day = base::toText(base::dayOf(date), 2);
  const int weekday = base::weekdayNumber(date);
  switch (pane) {
    case 1:
      return year + month + day + u".txt";
    case 2:
      return month + day + u".txt";
    case 3:
      return day + u".txt";
    case 4:
      return WeeklyNoteFileName(weekday);
    case 5:
      return u"k" + base::toText(weekkan(base::dayOf(date))) + u" " + base::toText(weekday) +
             u".txt";
    default:
      return u"";
  }
}

}  // namespace app
