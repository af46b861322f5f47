// Any bytes as ido.dat and as idoset.dat: the readers keep to their limits
// without crashing, reading out of bounds or hanging.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/lore/regions.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = base::splitLines(base::decodeText(bytes));

  const app::lore::RegionTable regions = app::lore::parseRegionTable(lines);
  if (regions.size() > app::lore::kMaxRegions) __builtin_trap();
  for (size_t i = 0; i < regions.size(); ++i) (void)app::lore::regionListEntry(i, regions[i]);

  const int index = app::lore::parseRegionIndex(lines);
  if (index < 0 || index > static_cast<int>(app::lore::kMaxRegions)) __builtin_trap();
  return 0;
}
