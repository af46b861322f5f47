#include "platform/clock_shift_argument.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(ClockShiftArgument, WrittenAndReadBack) {
  const milliseconds::rep largest = kLargestClockShift.count();
  for (const milliseconds::rep ms : {milliseconds::rep{0}, milliseconds::rep{3250},
                                     milliseconds::rep{-120}, largest, -largest}) {
    const std::u16string argument = clockShiftArgument(milliseconds(ms));
    EXPECT_EQ(parseClockShiftArgument(argument), milliseconds(ms)) << base::toUtf8(argument);
  }
  EXPECT_EQ(clockShiftArgument(milliseconds(3250)), u"+3250");
  EXPECT_EQ(clockShiftArgument(milliseconds(-5)), u"-5");
}

// The helper runs elevated: anything but a sign and digits within ten years
// is refused, so no argument can set the clock anywhere else.
TEST(ClockShiftArgument, AnythingElseIsRefused) {
  const char16_t* refused[] = {
      u"",        u"+",      u"3250",  u"++3250",        u"+32 50",        u"+3250ms",
      u"-0x10",   u"+1e9",   u"+１２", u"+315619200001", u"-315619200001", u"+9999999999999",
      u"+3250\n", u" +3250",
  };
  for (const char16_t* argument : refused) {
    EXPECT_EQ(parseClockShiftArgument(argument), std::nullopt)
        << base::toUtf8(std::u16string(argument));
  }
}

}  // namespace
}  // namespace platform
