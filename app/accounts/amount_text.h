// Amounts of money from text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app::accounts {

// The number at the start of the text, read as far as it goes: an optional
// sign, digits, an optional point with digits and an optional exponent after
// E or D ("1.5E3", "2D2"). Blanks, tabs and line feeds anywhere in the text
// are skipped ("1 2" is 12); text with no leading number is 0 ("12円" is 12,
// "abc" is 0).
double leadingValue(std::u16string_view text);

// The leading value rounded to a whole number, halves to the even neighbour
// (12.5 -> 12, 13.5 -> 14), held to the 32-bit range.
int32_t amountFromText(std::u16string_view text);

// An amount typed into the window: a number in half-width characters whose
// rounded value fits in 32 bits; nothing otherwise.
std::optional<int32_t> typedAmount(std::u16string_view text);

// An amount in an imported line: a number (full-width digits too) whose
// rounded value fits in 32 bits and which, written to a record file as it
// stands, reads back as the same amount ("８５０" would read back as 0);
// nothing otherwise.
std::optional<int32_t> importedAmount(std::u16string_view text);

}  // namespace app::accounts
