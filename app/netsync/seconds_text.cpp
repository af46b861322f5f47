/*
 * Turns a difference in days into seconds text by rounding once to whole ten-thousandths of a
 * second and cutting that integer into its parts.
 */
#include "app/netsync/seconds_text.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/text.h"

namespace app::netsync {

std::u16string secondsText(double days) {
  constexpr int kDecimals = 4;
  constexpr std::int64_t kUnitsPerSecond = 10000;
  constexpr double kUnitsPerDay = 86400.0 * kUnitsPerSecond;
  const double units = base::roundHalfEven(days * kUnitsPerDay);
  const auto magnitude = static_cast<std::int64_t>(std::fabs(units));
  std::u16string text = base::toText(magnitude / kUnitsPerSecond);
  // 2.5 s is 25000 units: "2" before the point, "5000" after it, cut to "5".
  std::u16string decimals = base::toText(magnitude % kUnitsPerSecond, kDecimals);
  while (!decimals.empty() && decimals.back() == u'0') decimals.pop_back();
  if (!decimals.empty()) text += u"." + decimals;
  // A tiny negative difference that rounds to zero shows no sign.
  return magnitude != 0 && units < 0 ? u"-" + text : text;
}

}  // namespace app::netsync
