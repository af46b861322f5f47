// The text the calculator gives for a value: at most 15 significant digits,
// then the pattern "#.########" (the integer digits, none below 1, the point
// always, up to eight decimals rounded half away from zero, trailing zeros
// dropped, never an exponent), with "0" put in front of a leading point.
//   3 -> "3."   2.5 -> "2.5"   0.25 -> "0.25"   2/3 -> "0.66666667"
//   0 -> "0."   -0.5 -> "-.5"   1e20 -> "100000000000000000000."
#pragma once

#include <string>

namespace app::tools {

// `value` must be finite.
std::u16string resultText(double value);

}  // namespace app::tools
