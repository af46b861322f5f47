/*
 * Works out calendar dates and spells them as the texts that the cases compare with the program's
 * or use as file names.
 */
#include "dates.h"

#include <windows.h>

namespace e2e {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// Takes local time, since the UTC date can differ from it around midnight.
year_month_day today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return year_month_day{std::chrono::year{now.wYear}, std::chrono::month{now.wMonth},
                        std::chrono::day{now.wDay}};
}

year_month_day daysAfter(const year_month_day& d, int days) {
  // Going through sys_days carries over month and year ends: 2026-12-31 plus 1 gives 2027-01-01.
  return year_month_day{sys_days{d} + std::chrono::days{days}};
}

std::wstring compactDate(const year_month_day& d) {
  // Pads month and day, so 5 March 2026 becomes "20260305".
  auto twoDigits = [](unsigned n) { return (n < 10 ? L"0" : L"") + std::to_wstring(n); };
  return std::to_wstring(static_cast<int>(d.year())) + twoDigits(static_cast<unsigned>(d.month())) +
         twoDigits(static_cast<unsigned>(d.day()));
}

std::wstring dailyNoteName(const year_month_day& d) {
  return compactDate(d) + L".txt";
}

std::u16string japaneseDate(const year_month_day& d) {
  auto number = [](long long n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
  };
  return number(static_cast<int>(d.year())) + u"年" + number(static_cast<unsigned>(d.month())) +
         u"月" + number(static_cast<unsigned>(d.day())) + u"日";
}

}  // namespace e2e
