/*
 * Reads eight digits with parseCompact and, when allowed, other text with parseDate, then drops
 * dates before 1753.
 */
#include "app/lore/typed_date.h"

#include "base/numbers.h"

namespace app::lore {
namespace {

const base::Date kFirstCalendarDate = base::makeDate(1753, 1, 1);

}  // namespace

std::optional<base::Date> typedDate(std::u16string_view text, bool otherForms) {
  // Eight digits never reach parseDate, even with otherForms set.
  const bool eightDigits = text.size() == 8 && base::isAllDigits(text);
  if (!eightDigits && !otherForms) return std::nullopt;
  const auto date = eightDigits ? base::parseCompact(text) : base::parseDate(text);
  if (!date || *date < kFirstCalendarDate) return std::nullopt;
  return date;
}

}  // namespace app::lore
