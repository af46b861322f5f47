// A date typed into the date prompt of a lore window's calendar.
#pragma once

#include <optional>
#include <string_view>

#include "base/dates.h"

namespace app::lore {

// Eight digits are read as yyyymmdd; with `otherForms`, any other text may be
// a date in a form the system reads ("2024/1/8"). Nothing when the text names
// no real day, or one before the month calendar's first (1753-01-01).
std::optional<base::Date> typedDate(std::u16string_view text, bool otherForms);

}  // namespace app::lore
