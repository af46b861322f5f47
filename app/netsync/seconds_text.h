// How a time difference is shown: in seconds, rounded to four decimals
// (halves to the even digit), "." as the decimal point, without trailing
// zeros, "-" before a negative value: 0.5 s -> "0.5", 0 -> "0",
// -0.01234567 s -> "-0.0123".
#pragma once

#include <string>

namespace app::netsync {

// `days` must be finite.
std::u16string secondsText(double days);

}  // namespace app::netsync
