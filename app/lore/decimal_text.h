// Reading the decimal texts the lore tables and callers hand around.
#pragma once

#include <optional>
#include <string_view>

namespace app::lore {

// The whole number a decimal text holds ("2024", " 7 ", "１２"), or nothing
// for text that is no number or has a fraction.
std::optional<int> wholeNumberOf(std::u16string_view text);

// Remainder that is never negative, so cycles work before their start too.
constexpr int floorMod(long long value, int modulus) {
  const long long r = value % modulus;
  return static_cast<int>(r < 0 ? r + modulus : r);
}

}  // namespace app::lore
