// The postal fee table of youbin.dat and the search by weight.
//
// youbin.dat holds one row per line, "weight limit,fee" (such as 25,80), in
// fixed roles: row 0 is the fee of standard-size mail (定形) up to 25 g, row
// 1 up to 50 g, row 2 that of non-standard mail (定形外) up to 50 g and the
// first step of the scale; rows 0-9 hold ascending weight limits, searched
// for weights above 50 g. Lines after the eleventh are not read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::tools {

struct FeeRow {
  int weightLimitGrams = 0;
  int feeYen = 0;
};

inline constexpr size_t kFeeRows = 11;
using FeeTable = std::array<FeeRow, kFeeRows>;

// Each value is the integer part of the leading number of its field, 0 when
// the field has none. Nothing when a value does not fit in 16 bits.
std::optional<FeeTable> parseFeeTable(const std::vector<std::u16string>& lines);

// Nothing when the file is missing, cannot be read or holds a value out of
// range.
std::optional<FeeTable> readFeeTable(std::u16string_view path);

struct PostageAnswer {
  std::u16string message;  // a refusal to show; empty when answered
  std::u16string result;   // the lines for the result field
};

// The postage for the weight as typed. `table` is nothing when youbin.dat
// could not be read.
PostageAnswer searchPostage(const std::optional<FeeTable>& table, std::u16string_view weight);

}  // namespace app::tools
