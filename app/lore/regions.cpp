/*
 * Reads and writes the two region files. Indexes count from 0 in the program but from 1 in
 * idoset.dat and in the region window, and these functions convert between the two.
 */
#include "app/lore/regions.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::lore {

RegionTable parseRegionTable(const std::vector<std::u16string>& lines) {
  RegionTable table;
  for (const std::u16string& line : lines) {
    if (table.size() == kMaxRegions) break;
    if (base::trim(line).empty()) continue;
    const std::vector<std::u16string> fields = base::split(line, u',');
    // A short line still makes a region, with 0 for each missing number, so the regions after it
    // keep their index.
    auto number = [&](size_t i) { return i < fields.size() ? base::leadingNumber(fields[i]) : 0; };
    table.push_back({number(0), number(1), number(2), fields.size() > 3 ? fields[3] : u""});
  }
  return table;
}

std::optional<RegionTable> readRegionTable(std::u16string_view path) {
  const auto lines = base::readLines(path);
  if (!lines) return std::nullopt;
  return parseRegionTable(*lines);
}

int parseRegionIndex(const std::vector<std::u16string>& lines) {
  if (lines.empty()) return kDefaultRegionIndex;
  const double value = base::integerPart(base::leadingNumber(lines.front()));
  if (!(value >= 1)) return kDefaultRegionIndex;
  // Limited while still a double, because casting a value beyond the range of int is undefined;
  // 500 gives 499, and 5000 gives 1001, one past the last possible index.
  return static_cast<int>(std::min<double>(value - 1, kMaxRegions));
}

int readRegionIndex(std::u16string_view path) {
  return parseRegionIndex(base::readLines(path).value_or(std::vector<std::u16string>{}));
}

bool writeRegionIndex(std::u16string_view path, int index) {
  return base::writeLines(path, {base::toText(index + 1)});
}

std::u16string regionListEntry(size_t index, const Region& region) {
  return base::toText(static_cast<int64_t>(index) + 1) + u" " + region.name;
}

}  // namespace app::lore
