/*
 * Parses a number and narrows it to int only if it is whole.
 */
#include "app/lore/decimal_text.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace app::lore {

std::optional<int> wholeNumberOf(std::u16string_view text) {
  const auto value = base::parseNumber(text);
  // The limit keeps the cast within int's range; NaN fails the floor comparison, and infinity the
  // limit.
  if (!value || *value != std::floor(*value) || std::abs(*value) > 1e9) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace app::lore
