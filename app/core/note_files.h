// Note file names and the date helpers that go with them. Pane numbers:
// 1 daily, 2 yearly, 3 monthly, 4 weekly, 5 nth weekday.
#pragma once

#include <string>

#include "base/dates.h"

namespace app {

inline constexpr int kPaneCount = 5;

// "sunday.txt" ... "saturday.txt" with their historical capitalisation, for
// weekday 1-7; empty text for any other number.
std::u16string WeeklyNoteFileName(int weekday);

// For list position 1-35 (第1日曜日 ... 第5土曜日): "k<week> <weekday>.txt".
std::u16string NthWeekdayNoteFileName(int position);

// Week of the month of a day: 1 for 1-7 ... 4 for 22-28, 5 otherwise.
int weekkan(int day);

int GetLastDayOfMonth(int year, int month);
bool IsLeapYear(int year);

// The file name of a pane's note for a date: "20010731.txt", "0731.txt",
// "31.txt", "Tuesday.txt", "k5 3.txt".
std::u16string noteFileName(int pane, const base::Date& date);

}  // namespace app
