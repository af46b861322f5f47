// The numbers in a notice record's fields, read the same way by the due
// notices and by their index.
#pragma once

#include <optional>
#include <string_view>

namespace app::reminders {

// A field of one to eight ASCII digits as its number; nothing for other text.
std::optional<int> digitsValue(std::u16string_view field);

// The integer part of a days count as typed; nothing when it is not finite
// or lies beyond a million days (never due, and clear of the date range).
std::optional<int> wholeDays(std::u16string_view daysText);

}  // namespace app::reminders
