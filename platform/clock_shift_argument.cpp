/*
 * Writes a clock offset as signed decimal text and reads it back strictly, so that an offset
 * within kLargestClockShift survives the round trip.
 */
#include "platform/clock_shift_argument.h"

#include "base/text.h"

namespace platform {

std::u16string clockShiftArgument(std::chrono::milliseconds offset) {
  const long long ms = offset.count();
  return (ms < 0 ? u"-" : u"+") + base::fromUtf8(std::to_string(ms < 0 ? -ms : ms));
}

std::optional<std::chrono::milliseconds> parseClockShiftArgument(std::u16string_view argument) {
  // Twelve digits are just enough for the largest shift, 315619200000, and keep ms far below the
  // long long limit, so the multiplication cannot overflow.
  constexpr size_t kMostDigits = 12;
  if (argument.size() < 2 || argument.size() > kMostDigits + 1) return std::nullopt;
  if (argument[0] != u'+' && argument[0] != u'-') return std::nullopt;
  long long ms = 0;
  for (const char16_t c : argument.substr(1)) {
    if (c < u'0' || c > u'9') return std::nullopt;
    ms = ms * 10 + (c - u'0');
  }
  if (ms > kLargestClockShift.count()) return std::nullopt;
  return std::chrono::milliseconds(argument[0] == u'-' ? -ms : ms);
}

}  // namespace platform
