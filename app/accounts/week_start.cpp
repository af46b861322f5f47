/*
 * Reads the week's first day from its file and writes it back only when needed.
 */
#include "app/accounts/week_start.h"

#include <cmath>

#include "app/accounts/amount_text.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

int parseWeekStart(std::u16string_view text) {
  const size_t end = text.find_first_of(u"\r\n");
  const double value = std::floor(leadingValue(text.substr(0, end)));
  // Checked after rounding down: 7.9 gives 7, while 0.5 becomes 0 and so 1. The negated form also
  // turns NaN into 1.
  if (!(value >= 1 && value <= 7)) return 1;
  return static_cast<int>(value);
}

void WeekStart::read() {
  const auto bytes = base::readBytes(path_);
  day = bytes ? parseWeekStart(base::decodeText(*bytes)) : 1;
  dayAsRead_ = day;
}

bool WeekStart::save() const {
  if (day == dayAsRead_ && base::fileExists(path_)) return true;
  return base::writeLines(path_, {base::toText(day)});
}

}  // namespace app::accounts
