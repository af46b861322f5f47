// Any text as setclock.exe's argument (it runs elevated): the reader answers
// without crashing, and an offset it accepts is within ten years and is
// written back as the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock_shift_argument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string argument;
  for (size_t i = 0; i + 1 < size; i += 2) {
    argument += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  }
  const auto offset = platform::parseClockShiftArgument(argument);
  if (!offset) return 0;
  const auto largest = platform::kLargestClockShift.count();
  if (offset->count() > largest || offset->count() < -largest) __builtin_trap();
  const std::u16string written = platform::clockShiftArgument(*offset);
  if (platform::parseClockShiftArgument(written) != offset) __builtin_trap();
  return 0;
}
