/*
 * Converts between clock moments and date values, and writes a date value as text. dateTimeText()
 * relies on secondsOfDateValue() for both the range check and the rounding, so the two accept the
 * same values.
 */
#include "base/date_time.h"

#include <cmath>

#include "base/dates.h"
#include "base/text.h"

namespace base {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::sys_days;

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMillisecondsPerDay = 8.64e7;
// 1 January 100 and 1 January 10000 as date values.
constexpr double kFirstDateValue = -657434.0;
constexpr double kEndDateValue = 2958466.0;

}  // namespace

double dateValueOf(Milliseconds moment) {
  // Rounds down, also before 1970, so the second and millisecond parts are not negative: one
  // millisecond before 1970 is second -1 plus 999 ms.
  const auto wholeSeconds = floor<seconds>(moment);
  const auto day = floor<days>(wholeSeconds);
  const double dayValue = static_cast<double>((day - kDateValueEpoch).count());
  const double secondOfDay = static_cast<double>((wholeSeconds - day).count());
  const double millisecond = static_cast<double>((moment - wholeSeconds).count());
  // The fraction runs forward on days before the epoch too: 18:00 on 29 December 1899 is -1 + 0.75
  // = -0.25.
  return dayValue + secondOfDay / kSecondsPerDay + millisecond / kMillisecondsPerDay;
}

std::optional<std::chrono::sys_seconds> secondsOfDateValue(double value) {
  // Must come before the cast below, which is undefined for NaN or values too large for the
  // integer.
  if (!std::isfinite(value) || value < kFirstDateValue || value >= kEndDateValue) {
    return std::nullopt;
  }
  // Most times of day have no exact binary fraction; cutting off instead of rounding could lose a
  // second.
  const double wholeSeconds = std::round(value * kSecondsPerDay);
  return std::chrono::sys_seconds{kDateValueEpoch} + seconds{static_cast<long long>(wholeSeconds)};
}

std::u16string dateTimeText(double value) {
  const auto moment = secondsOfDateValue(value);
  if (!moment) return {};
  const auto day = floor<days>(*moment);
  const std::chrono::hh_mm_ss time{*moment - day};
  return formatSlashed(Date{day}) + u" " + toText(time.hours().count()) + u":" +
         toText(time.minutes().count(), 2) + u":" + toText(time.seconds().count(), 2);
}

}  // namespace base
