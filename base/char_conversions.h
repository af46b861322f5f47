// The Japanese character conversions of the Edit menu: width (ASCII and
// katakana, voiced marks joined or split), katakana and hiragana, and letter
// case. Characters without a counterpart stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace base {

enum class CharConversion { ToFullWidth, ToHiragana, ToKatakana, ToHalfWidth, ToLower, ToUpper };

std::u16string convertChars(std::u16string_view text, CharConversion conversion);

}  // namespace base
