// The command line of setclock.exe, the helper that moves the system clock
// when the program itself may not: started elevated (the UAC prompt) with one
// argument, the offset in milliseconds, and doing nothing else. The offset,
// not a time, because the user may take a while to answer the prompt.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char16_t kClockHelperFile[] = u"setclock.exe";

// Ten years either way: the most an SNTP answer may move the clock.
inline constexpr std::chrono::milliseconds kLargestClockShift{3653LL * 86400 * 1000};

// The helper's exit codes.
enum class ClockHelperExit : int { Done = 0, BadArgument = 1, NoRight = 2, Failed = 3 };

// "+3250", "-120": a sign and the decimal milliseconds.
std::u16string clockShiftArgument(std::chrono::milliseconds offset);

// The offset of an argument written by clockShiftArgument: a sign, 1 to 12
// digits, no more than kLargestClockShift; nothing for anything else.
std::optional<std::chrono::milliseconds> parseClockShiftArgument(std::u16string_view argument);

}  // namespace platform
