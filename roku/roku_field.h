// The text fields of the six-day library's call: the date field the caller
// hands in and the result field it reads back, both in the ANSI code page
// (CP932).
//
// Date field: "yyyy/mm/dd" (month and day may also have one digit), left
// aligned and padded with spaces; only its first 12 bytes are looked at.
//
// Result field, 12 bytes, laid out so that the caller, once it has turned the
// bytes back into text, finds:
//   characters 1-2  the six-day name (先勝 友引 先負 仏滅 大安 赤口; 4 bytes)
//   character 3     "閏" (2 bytes) in a leap month, else a space (1 byte)
//   character 4     a space
//   characters 5-9  the old-calendar month and day, "mm/dd"
//   then spaces up to the 12th byte (one in an ordinary month, none in a leap
//   month). A date that is not a date of 1900-2100 gives 12 spaces.
//
// Example: 2023-03-22, the first day of the leap 2nd month, is 友引 and gives
// the bytes of "友引閏 02/01".
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "roku/lunisolar_calendar.h"

namespace roku {

inline constexpr size_t kFieldBytes = 12;
using ResultField = std::array<char, kFieldBytes>;

// The civil date in a date field, if it holds one.
std::optional<std::chrono::year_month_day> dateInField(std::string_view field);

// Index into the six-day cycle: (month + day) mod 6, 0 = 大安 ... so that the
// first day of the first month is 先勝 (index 2).
int rokuyouIndex(const OldDate& date);

// The six-day name of a cycle index as CP932 bytes.
std::string_view rokuyouNameCp932(int index);

ResultField resultField(const std::optional<OldDate>& date);

}  // namespace roku
