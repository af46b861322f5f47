/*
 * Works out the holiday on a date by rules for each year, without a stored calendar. The text
 * overload checks and converts its three parts and hands the date to the other one, which asks for
 * a named holiday first, then a substitute holiday, then a day between two holidays. The last two
 * look at neighbouring days through the named holidays alone, so a derived holiday never gives
 * rise to another. The order settles which name wins when two rules fit.
 */
#include "app/core/holidays.h"

#include <cmath>

#include "base/numbers.h"

namespace app::core {

using base::Date;
using base::makeDate;

// diff says how far the 1st lies past the wanted weekday. January 2024 begins on a Monday, so the
// second Monday has diff 0 and is 7 + 1 = 8. October 2024 begins on a Tuesday: diff is 1, the
// first week has no Monday left, and the second is 14 - 1 + 1 = 14.
int16_t nthWeekdayOfMonth(int year, int month, int nth, int weekday) {
  // Checked before the cast, where a negative month would turn into a huge unsigned one.
  if (month < 1 || month > 12) return 0;
  const Date first = makeDate(year, static_cast<unsigned>(month), 1);
  if (!first.ok()) return 0;
  const int diff = base::weekdayNumber(first) - weekday;
  const int day = diff <= 0 ? (nth - 1) * 7 - diff + 1 : nth * 7 - diff + 1;
  if (day < 1 || !makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day)).ok()) {
    return 0;
  }
  return static_cast<int16_t>(day);
}

namespace {

int16_t equinoxDay(double base, int year) {
  // A double, so that x / 4 keeps its fraction and floor rounds down before 1980 too. For 1979 x
  // is -1 and the floor is -1, which gives 23.2488 - 0.242194 + 1 = 24.006, day 24; cutting
  // towards zero would give 23.
  const double x = year - 1980;
  return static_cast<int16_t>(std::floor(base + 0.242194 * x - std::floor(x / 4)));
}

constexpr int kMonday = 2;
constexpr int kSunday = 1;

// The holidays named by the law (and the one-off days of the special laws),
// without substitute holidays and days between holidays.
std::u16string namedHoliday(const Date& date) {
  const int y = base::yearOf(date);
  const int m = base::monthOf(date);
  const int d = base::dayOf(date);
  auto nthMonday = [&](int nth) { return nthWeekdayOfMonth(y, m, nth, kMonday); };
  switch (m) {
    case 1:
      if (d == 1) return u"元日";
      if (d == (y < 2000 ? 15 : nthMonday(2))) return u"成人の日";
      break;
    case 2:
      if (d == 11) return u"建国記念の日";
      if (d == 23 && y >= 2020) return u"天皇誕生日";
      if (y == 1989 && d == 24) return u"大喪の礼";
      break;
    case 3:
      if (d == vernalEquinoxDay(y)) return u"春分の日";
      break;
    case 4:
      if (d == 29) return y <= 1988 ? u"天皇誕生日" : y <= 2006 ? u"みどりの日" : u"昭和の日";
      if (y == 1959 && d == 10) return u"結婚の儀";
      break;
    case 5:
      if (d == 3) return u"憲法記念日";
      if (d == 4 && y >= 2007) return u"みどりの日";
      if (d == 5) return u"子どもの日";
      if (y == 2019 && d == 1) return u"天皇の即位の日";
      break;
    case 6:
      if (y == 1993 && d == 9) return u"結婚の儀";
      break;
    case 7:
      // Both years return at once, so the third-Monday rule below cannot add a second 海の日, such as
      // 20 July 2020.
      if (y == 2020) return d == 23 ? u"海の日" : d == 24 ? u"スポーツの日" : u"";
      if (y == 2021) return d == 22 ? u"海の日" : d == 23 ? u"スポーツの日" : u"";
      if (y >= 1996 && d == (y <= 2002 ? 20 : nthWeekdayOfMonth(y, 7, 3, kMonday))) {
        return u"海の日";
      }
      break;
    case 8:
      if (y >= 2016 && d == (y == 2020 ? 10 : y == 2021 ? 8 : 11)) return u"山の日";
      break;
    case 9:
      if (d == (y <= 2002 ? 15 : nthWeekdayOfMonth(y, 9, 3, kMonday))) return u"敬老の日";
      if (d == autumnalEquinoxDay(y)) return u"秋分の日";
      break;
    case 10:
      if (y <= 1999 && d == 10) return u"体育の日";
      if (y >= 2000 && y <= 2019 && d == nthMonday(2)) return u"体育の日";
      // The gap between 2019 and 2022 is meant: in 2020 and 2021 this holiday is found under July.
      if (y >= 2022 && d == nthMonday(2)) return u"スポーツの日";
      if (y == 2019 && d == 22) return u"即位礼正殿の儀";
      break;
    case 11:
      if (d == 3) return u"文化の日";
      if (d == 23) return u"勤労感謝の日";
      if (y == 1990 && d == 12) return u"即位礼正殿の儀";
      break;
    case 12:
      if (d == 23 && y >= 1989 && y <= 2018) return u"天皇誕生日";
      break;
  }
  return u"";
}

bool isNamedHoliday(const Date& date) { return !namedHoliday(date).empty(); }

// Substitute holidays began with the holiday of 29 April 1973.
const Date kFirstSubstitute = makeDate(1973, 4, 29);
const Date kSubstituteChainFrom = makeDate(2007, 1, 1);
// Days between two holidays became holidays at the end of 1985.
const Date kFirstBetweenDay = makeDate(1985, 12, 27);

bool isSubstituteHoliday(const Date& date) {
  if (isNamedHoliday(date)) return false;
  Date previous = base::addDays(date, -1);
  // Tests the day before, so 30 April 1973 is the earliest date that can pass.
  if (previous < kFirstSubstitute) return false;
  if (date < kSubstituteChainFrom) {
    return base::weekdayNumber(previous) == kSunday && isNamedHoliday(previous);
  }
  // From 2007: the first day after a Sunday holiday that is not a holiday.
  while (isNamedHoliday(previous)) {
    // Walks back through an unbroken run of holidays until it meets a Sunday. For 6 May 2008 it
    // passes Monday the 5th and stops at Sunday the 4th.
    if (base::weekdayNumber(previous) == kSunday) return true;
    previous = base::addDays(previous, -1);
  }
  return false;
}

}  // namespace

int16_t vernalEquinoxDay(int year) { return equinoxDay(20.8431, year); }
int16_t autumnalEquinoxDay(int year) { return equinoxDay(23.2488, year); }

std::u16string holidayName(const Date& date) {
  if (!date.ok()) return u"";
  std::u16string name = namedHoliday(date);
  if (!name.empty()) return name;
  if (isSubstituteHoliday(date)) return u"振替休日";
  // 22 September 2015 lies between 敬老の日 on the 21st and 秋分の日 on the 23rd. 4 May 2003 also had
  // holidays on both sides but was a Sunday, so it gets no name.
  if (date >= kFirstBetweenDay && base::weekdayNumber(date) != kSunday &&
      isNamedHoliday(base::addDays(date, -1)) && isNamedHoliday(base::addDays(date, 1))) {
    return u"休日";
  }
  return u"";
}

std::u16string holidayName(const std::u16string& year, const std::u16string& month,
                           const std::u16string& day) {
  // The length limits keep the numbers small enough for the casts. A day that does not exist, such
  // as 30 February, passes here and is caught by the date check.
  if (!base::isAllDigits(year) || !base::isAllDigits(month) || !base::isAllDigits(day) ||
      year.size() > 5 || month.size() > 2 || day.size() > 2) {
    return u"";
  }
  const Date date = makeDate(static_cast<int>(base::leadingNumber(year)),
                             static_cast<unsigned>(base::leadingNumber(month)),
                             static_cast<unsigned>(base::leadingNumber(day)));
  return holidayName(date);
}

}  // namespace app::core
