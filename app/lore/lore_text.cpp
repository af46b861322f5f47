/*
 * Turns single values, such as a date, a year or a number or field from the outside libraries,
 * into the texts of the window's fields. The functions keep no state between calls; a value that
 * cannot be shown gives a placeholder, an empty text or its own characters.
 */
#include "app/lore/lore_text.h"

#include <array>
#include <cmath>

#include "app/lore/seasonal_days.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::lore {
namespace {

struct Era {
  base::Date firstDay;
  std::u16string_view name;
};

// Latest first.
const std::array<Era, 5> kEras = {{
    {base::makeDate(2019, 5, 1), u"令和"},
    {base::makeDate(1989, 1, 8), u"平成"},
    {base::makeDate(1926, 12, 25), u"昭和"},
    {base::makeDate(1912, 7, 30), u"大正"},
    {base::makeDate(1868, 1, 25), u"明治"},  // 明治元年 counts from the old new year
}};

constexpr double kLatestPackedTime = 90000;
constexpr int kSeasonalRowsCalled = 37;  // rows 0-36; row 36 gives nothing

}  // namespace

std::u16string imperialYearText(int year) {
  return base::toText(year + 660) + u"年";
}

std::u16string eraYearText(const base::Date& date) {
  // Takes the first era already begun, which is right only because the table runs from the latest
  // back. 1989-01-07 misses 平成 by a day and matches 昭和: 1989 - 1926 + 1 = 64.
  for (const Era& era : kEras) {
    if (date >= era.firstDay) {
      return std::u16string(era.name) +
             base::toText(base::yearOf(date) - base::yearOf(era.firstDay) + 1) + u"年";
    }
  }
  return {};
}

SixDayReading readSixDayResult(std::u16string_view field) {
  SixDayReading reading;
  reading.sixDayName = std::u16string(field.substr(0, 2));
  const bool leap = field.size() > 2 && field[2] == u'閏';
  // The length is tested first because substr throws when its start lies past the end, as it would
  // for a bare "仏滅".
  const std::u16string_view monthDay = field.size() > 4 ? field.substr(4, 5) : u"";
  const bool dated = monthDay.size() == 5 && monthDay[2] == u'/' &&
                     base::isAllDigits(monthDay.substr(0, 2)) &&
                     base::isAllDigits(monthDay.substr(3, 2));
  const int month = dated ? (monthDay[0] - u'0') * 10 + (monthDay[1] - u'0') : 0;
  const int day = dated ? (monthDay[3] - u'0') * 10 + (monthDay[4] - u'0') : 0;
  // Day 30 is accepted in every month; "13/01" fails on the month and is passed on unchanged.
  if (month >= 1 && month <= 12 && day >= 1 && day <= 30) {
    reading.oldDate = std::u16string(leap ? u"閏" : u"") + base::toText(month) + u"月" +
                      base::toText(day) + u"日";
  } else {
    reading.oldDate = std::u16string(monthDay);
  }
  return reading;
}

std::u16string packedTimeText(double packed) {
  // Written as a negated range so that NaN, which fails every comparison, also ends here.
  if (!(packed >= 0 && packed < kLatestPackedTime)) return u"--:--";
  const auto thousandths = static_cast<int>(std::trunc(packed));
  int hours = thousandths / 1000;
  // The last three digits are a decimal fraction of an hour: 23992 gives 992 * 60 / 1000 = 59.52,
  // rounded to 60 and then carried to make 24:00.
  int minutes = static_cast<int>(base::roundHalfEven((thousandths % 1000) * 60 / 1000.0));
  if (minutes == 60) {
    minutes = 0;
    ++hours;
  }
  return base::toText(hours) + u":" + base::toText(minutes, 2);
}

std::u16string moonAgeText(double age) {
  // The library gives 0 ... 30, or 99.0 when it found no new moon.
  if (!(age >= 0 && age < 1000)) return {};
  // Rounds to tenths before splitting, so that 29.96 becomes 300 and reads "30.0".
  const auto tenths = std::llround(age * 10);
  return base::toText(tenths / 10) + u"." + base::toText(tenths % 10);
}

std::u16string seasonalDaysText(int year, int month) {
  const std::u16string yearText = base::toText(year);
  const std::u16string monthText = base::toText(month);
  std::u16string text;
  for (int row = 0; row < kSeasonalRowsCalled; ++row) {
    const std::u16string line = seasonalDayLine(yearText, monthText, row);
    if (!line.empty()) text += line + u"\r\n";
  }
  return text;
}

}  // namespace app::lore
