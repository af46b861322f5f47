// Japanese public holidays as the law has them, year by year, and the
// helpers the holiday and anniversary rules share.
#pragma once

#include <cstdint>
#include <string>

#include "base/dates.h"

namespace app::core {

// Day of the month of the nth (1-5) occurrence of `weekday` (1 = Sunday) in
// the month, or 0 when the month has no such day.
int16_t nthWeekdayOfMonth(int year, int month, int nth, int weekday);

// Day of March / September: Int(20.8431 / 23.2488 + 0.242194 x - Int(x / 4)),
// x = year - 1980, the same formula for every year.
int16_t vernalEquinoxDay(int year);
int16_t autumnalEquinoxDay(int year);

// The name of the public holiday on the date, "振替休日" for a substitute
// holiday, "休日" for a day between two holidays, or empty text.
std::u16string holidayName(const base::Date& date);

// The same from the main window's date texts: the year with all its digits
// and the two-digit month and day ("2024", "01", "08"); empty text when they
// do not form a date.
std::u16string holidayName(const std::u16string& year, const std::u16string& month,
                           const std::u16string& day);

}  // namespace app::core
