// The calculator's evaluator: one line of arithmetic as the user typed it,
// such as 12*(3+4.5)/2, to the text of its value. Pure: the window shows the
// message for a refusal.
//
// Accepted: the digits 0-9, ".", + - * / ^ ( ) and half-width spaces (which
// are skipped, so "1 2" reads as 12). A number before "(" or after ")"
// multiplies ("2(3+4)" is 14); a sign is understood only at the start and
// right after "(". All five operators group from the left (8-3-2 is 3,
// 2^3^2 is 64); "^" binds tighter than "*" and "/", which bind tighter than
// "+" and "-". At most 100 numbers and operators.
#pragma once

#include <string>
#include <string_view>

namespace app::tools {

enum class FormulaError {
  None,
  UnbalancedParentheses,  // the numbers of "(" and ")" differ
  UnknownCharacter,       // a character outside the accepted set
  TooLong,                // more than kMaxFormulaTokens numbers and operators
  BadDecimalPoint,        // a number with two decimal points
  CannotTell,             // no value: 1/0, 2*-3, a power with no real value ...
};

inline constexpr int kMaxFormulaTokens = 100;

struct FormulaResult {
  // The value as "#.########" (always with its point: "3.", "0.5", "-.5"),
  // empty when refused.
  std::u16string text;
  FormulaError error = FormulaError::None;
};

FormulaResult evaluateFormula(std::u16string_view formula);

}  // namespace app::tools
