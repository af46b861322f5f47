// Number helpers that stand for the classic "is a number", "leading number",
// "integer part" and "round half to even" of the original forms.
//
// Accepted number text (isNumber, parseNumber), after full-width digits,
// signs and points are read as their ASCII forms and surrounding spaces are
// trimmed:
//   [+|-] digits [. [digits]] [(e|E) [+|-] digits]
//   [+|-] . digits [(e|E) [+|-] digits]
// Examples: "12", "-7", "+3", " 20.7 ", "5.", ".5", "1e3", "１２".
// Rejected: "", "-", ".", "1.2.3", "7a", "1 2", "0x10", "1e".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// Full-width digits, "＋", "－", "．" become ASCII; everything else stays.
std::u16string normalizeDigits(std::u16string_view text);

bool isNumber(std::u16string_view text);
std::optional<double> parseNumber(std::u16string_view text);

// The number at the start of the text, as far as it goes ("12abc" -> 12,
// " -3.5x" -> -3.5, "abc" -> 0). Spaces before the number are skipped.
double leadingNumber(std::u16string_view text);

// The largest integer not above the value (20.7 -> 20, -2.5 -> -3).
double integerPart(double value);

// Rounds to the nearest integer, halves to the even one (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Whole digits only ("0012" yes, "", "1a", "-1" no).
bool isAllDigits(std::u16string_view text);

}  // namespace base
