/*
 * Reads a typed year, month or day into a digit prefix and decides by that prefix which daily
 * notes it covers. The parser settles the form and the calendar date, so the later match is a
 * plain comparison of digits and never looks at the calendar again.
 */
#include "app/main/deletion_dates.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::main {

namespace {

// Checks nothing itself: callers pass text that isAllDigits has accepted, at most four digits
// long, so the int cannot overflow.
int number(std::u16string_view digits) {
  int n = 0;
  for (char16_t c : digits) n = n * 10 + (c - u'0');
  return n;
}

bool validDate(int year, int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= base::lastDayOfMonth(year, month);
}

}  // namespace

std::optional<DeletionDates> parseDeletionDates(std::u16string_view answer) {
  std::u16string text(answer);
  if (text.size() <= 6) text += u'*';
  if (text.size() < 4 || !base::isAllDigits(text.substr(0, 4)) ||
      number(text.substr(0, 4)) <= 1990) {
    return std::nullopt;
  }
  const bool star = text.back() == u'*';
  // A day takes no star: "20010731*" has nine characters and is refused here.
  if (star && text.size() > 7) return std::nullopt;
  const std::u16string held = star ? text.substr(0, text.size() - 1) : text;
  if ((held.size() != 4 && held.size() != 6 && held.size() != 8) || !base::isAllDigits(held)) {
    return std::nullopt;
  }
  const int year = number(held.substr(0, 4));
  // A missing month or day counts as 1, so one date check serves all three lengths: "200113" fails
  // on month 13, while "200107" is checked as 1 July 2001.
  const int month = held.size() >= 6 ? number(held.substr(4, 2)) : 1;
  const int day = held.size() == 8 ? number(held.substr(6, 2)) : 1;
  if (!validDate(year, month, day)) return std::nullopt;
  std::u16string description = base::toText(year) + u"年";
  if (held.size() >= 6) description += base::toText(month) + u"月";
  if (held.size() == 8) description += base::toText(day) + u"日";
  return DeletionDates{held, star, description};
}

bool coversDailyNote(const DeletionDates& dates, std::u16string_view fileName) {
  constexpr size_t kDigits = 8;
  // The length is tested first, so substr never starts beyond the end of a short name.
  if (fileName.size() != kDigits + 4 || base::asciiLower(fileName.substr(kDigits)) != u".txt") {
    return false;
  }
  const std::u16string_view digits = fileName.substr(0, kDigits);
  if (!base::isAllDigits(digits) || !digits.starts_with(dates.prefix)) return false;
  return dates.wholeRange || digits.size() == dates.prefix.size();
}

}  // namespace app::main
