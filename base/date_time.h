// Moments in time as date values (days since 30 December 1899, the time of
// day as the fraction) and the system's text for a date and time.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace base {

using Milliseconds = std::chrono::sys_time<std::chrono::milliseconds>;

// The date value of a moment: its whole seconds, plus its milliseconds
// divided by 86,400,000.
double dateValueOf(Milliseconds moment);

// The moment of a date value, to the nearest second; nothing for a value
// that is not finite or lies outside the years 100 to 9999.
std::optional<std::chrono::sys_seconds> secondsOfDateValue(double value);

// "2024/05/01 9:05:07": the date as yyyy/mm/dd, the hour without a leading
// zero, to the nearest second; empty for a value secondsOfDateValue refuses.
std::u16string dateTimeText(double value);

}  // namespace base
