// The texts of the calendar lore window's fields, each from one value.
#pragma once

#include <string>
#include <string_view>

#include "base/dates.h"

namespace app::lore {

// The imperial year (皇紀): the year + 660, then "年" ("2684年").
std::u16string imperialYearText(int year);

// The era in force on the date with its year counted from 1: 明治 (to
// 1912-07-29), 大正 (from 1912-07-30), 昭和 (from 1926-12-25), 平成 (from
// 1989-01-08), 令和 (from 2019-05-01) — "平成1年", "令和6年". Dates before
// 明治 have no era here and give the empty string.
std::u16string eraYearText(const base::Date& date);

// What the six-day library's result field says.
struct SixDayReading {
  std::u16string sixDayName;  // "友引"
  std::u16string oldDate;     // "閏2月1日"; the field's own characters when they are no date
};

// Reads a result field as text: characters 1-2 the six-day name, character 3
// "閏" in a leap month, characters 5-9 the old-calendar "mm/dd".
SixDayReading readSixDayResult(std::u16string_view field);

// A packed time of koyomi1 (hours x 1000, truncated, plus degrees x 0.001) as
// "h:mm" ("6:30", "0:05", "24:10" for an event of the next day); anything
// outside 0 ... 90000 reads "--:--". The degrees are not shown.
std::u16string packedTimeText(double packed);

// The moon age with one decimal ("19.1", "0.0"); the empty string for a value
// no moon age can have.
std::u16string moonAgeText(double age);

// The solar terms and seasonal days of the month, one line each, every line
// ending in CR LF.
std::u16string seasonalDaysText(int year, int month);

}  // namespace app::lore
