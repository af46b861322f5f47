/*
 * Turns the lines of a fee table into fixed rows and answers a typed weight from them. A path
 * becomes lines, each line two fields, and one field out of range discards the whole table. The
 * search accepts an absent table as ordinary input and refuses with a message before it looks at
 * the weight. An answer fills either the message or the result, and callers tell the two apart by
 * whether the message is empty.
 */
#include "app/tools/postal_fees.h"

#include <cstdint>
#include <limits>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::tools {
namespace {

constexpr int kHeaviestGrams = 4000;
// The eleventh row is still parsed, and can make the table unusable, but the scale search stops
// before it.
constexpr size_t kScaleRows = 10;  // rows 0-9

// The integer part of the field's leading number, if it fits in 16 bits.
std::optional<int> fieldValue(std::u16string_view field) {
  const double v = base::integerPart(base::leadingNumber(field));
  // The range is tested before the cast because converting a double that int cannot hold is
  // undefined. The negated form also refuses a NaN, for which both comparisons are false.
  if (!(v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

std::u16string yen(int fee) {
  return base::toText(fee) + u"圓";
}

}  // namespace

std::optional<FeeTable> parseFeeTable(const std::vector<std::u16string>& lines) {
  // Rows without a line keep limit 0 and fee 0. The scale search passes over them, since it
  // handles weights above 50.
  FeeTable table{};
  for (size_t i = 0; i < lines.size() && i < kFeeRows; ++i) {
    const std::u16string_view line = lines[i];
    const size_t comma = line.find(u',');
    // With no comma this takes the whole line and the fee field is empty, so "50" gives limit 50
    // and fee 0.
    const auto limit = fieldValue(line.substr(0, comma));
    const auto fee = fieldValue(comma == std::u16string_view::npos ? std::u16string_view()
                                                                   : line.substr(comma + 1));
    if (!limit || !fee) return std::nullopt;
    table[i] = {*limit, *fee};
  }
  return table;
}

std::optional<FeeTable> readFeeTable(std::u16string_view path) {
  const auto lines = base::readLines(path);
  if (!lines) return std::nullopt;
  return parseFeeTable(*lines);
}

PostageAnswer searchPostage(const std::optional<FeeTable>& table, std::u16string_view weight) {
  if (!table) return {u"料金表のファイル youbin.dat がないか、読み込めません", {}};
  const auto number = base::parseNumber(weight);
  if (!number) return {u"数値ではありません。数値を入力してください", {}};
  // The fraction is cut before the limits are tested: 0.9 becomes 0 and is refused, 25.9 becomes
  // 25 and still gets row 0, and 4000.5 passes as 4000.
  const double grams = base::integerPart(*number);
  if (grams < 1) return {u"重さは1G以上で入力してください", {}};
  if (grams > kHeaviestGrams) return {u"重さは4000g以下にしてください", {}};

  const FeeTable& rows = *table;
  const int w = static_cast<int>(grams);
  if (w <= 50) {
    const int standardFee = rows[w <= 25 ? 0 : 1].feeYen;
    return {{}, u"定型文　" + yen(standardFee) + u"\r\n定形外　" + yen(rows[2].feeYen) + u"\r\n"};
  }
  // The first limit that reaches the weight wins, so the rows must ascend. With limits 25, 50, 50,
  // 100, 150 a weight of 51 stops at row 3 and 120 at row 4.
  for (size_t i = 0; i < kScaleRows; ++i) {
    if (rows[i].weightLimitGrams >= w) return {{}, yen(rows[i].feeYen) + u"\r\n"};
  }
  // A table that stops short of the weight: say so rather than leave an
  // earlier answer standing as if it were this one's.
  return {u"この重さの料金は料金表にありません", {}};
}

}  // namespace app::tools
