// The regions of the sun and moon times: ido.dat beside the program lists
// them, one a line as "latitude,longitude,height,name" (degrees north and
// east, metres), and idoset.dat holds the number of the chosen one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::lore {

struct Region {
  double latitude = 0;
  double longitude = 0;
  double height = 0;
  std::u16string name;
};

// The non-empty lines of ido.dat in file order, numbered from 0.
using RegionTable = std::vector<Region>;

inline constexpr size_t kMaxRegions = 1001;  // numbers 0 ... 1000
inline constexpr int kDefaultRegionIndex = 61;

// Empty lines are skipped and lines after the 1001st region are not read.
// Each number is the leading number of its field (0 when it has none); the
// name is the fourth field.
RegionTable parseRegionTable(const std::vector<std::u16string>& lines);

// Nothing when ido.dat is missing or cannot be read.
std::optional<RegionTable> readRegionTable(std::u16string_view path);

// The chosen region's number: the integer part of the first line's value
// minus one; kDefaultRegionIndex when there is no line, it is empty or its
// value is below 1. A value beyond every region gives kMaxRegions.
int parseRegionIndex(const std::vector<std::u16string>& lines);
int readRegionIndex(std::u16string_view path);

// Replaces idoset.dat with the region's number plus one.
[[nodiscard]] bool writeRegionIndex(std::u16string_view path, int index);

// How the region window lists a region: its number plus one, a space and
// its name ("62 東京（東京都）").
std::u16string regionListEntry(size_t index, const Region& region);

}  // namespace app::lore
