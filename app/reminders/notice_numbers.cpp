/*
 * Turns the text of record fields into whole numbers, answering nothing for text that can't be
 * used as one.
 */
#include "app/reminders/notice_numbers.h"

#include <cmath>

#include "base/numbers.h"

namespace app::reminders {

namespace {
constexpr double kMaxDaysAhead = 1000000;
}

std::optional<int> digitsValue(std::u16string_view field) {
  // Eight digits reach 99999999 at most, so the sum below can't overflow an int.
  if (field.empty() || field.size() > 8 || !base::isAllDigits(field)) return std::nullopt;
  int value = 0;
  for (char16_t c : field) value = value * 10 + (c - u'0');
  return value;
}

std::optional<int> wholeDays(std::u16string_view daysText) {
  const double days = base::integerPart(base::leadingNumber(daysText));
  // Tested while still a double, because casting an out-of-range value to int is undefined.
  if (!std::isfinite(days) || std::fabs(days) > kMaxDaysAhead) return std::nullopt;
  return static_cast<int>(days);
}

}  // namespace app::reminders
