// Dates as the cases work them out: the system's today and the forms the
// program writes and reads.
#pragma once

#include <chrono>
#include <string>

namespace e2e {

std::chrono::year_month_day today();
std::chrono::year_month_day daysAfter(const std::chrono::year_month_day& d, int days);

// "20261216".
std::wstring compactDate(const std::chrono::year_month_day& d);
// The daily note's file name: "20261216.txt".
std::wstring dailyNoteName(const std::chrono::year_month_day& d);
// "2026年12月16日", numbers without leading zeros.
std::u16string japaneseDate(const std::chrono::year_month_day& d);

}  // namespace e2e
