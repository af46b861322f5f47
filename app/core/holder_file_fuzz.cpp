// Any bytes as holder.dat: reading them never fails, and every holder it
// gives has a name that stays one folder inside the program's folder, no name
// twice, the default holder first, and no more than the capacity.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/holder_table.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string appFolder = std::u16string(u"dayleaf") + base::kPathSeparator;
  app::core::HolderTable table(appFolder, appFolder + u"script" + base::kPathSeparator);
  table.readLines(base::splitLines(base::decodeText(bytes)));
  if (table.size() > app::core::HolderTable::kCapacity + 1) __builtin_trap();
  if (table[0].name != app::core::HolderTable::kDefaultName) __builtin_trap();
  for (size_t i = 1; i < table.size(); ++i) {
    const std::u16string& name = table[i].name;
    if (!base::isSafeFileName(name) || name == u"script") __builtin_trap();
    if (table[i].folder != appFolder + name + base::kPathSeparator) __builtin_trap();
    for (size_t j = 0; j < i; ++j) {
      if (base::asciiLower(table[j].name) == base::asciiLower(name)) __builtin_trap();
    }
  }
  return 0;
}
