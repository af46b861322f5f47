// Any bytes as joshiana.dat: the month's list always starts with its heading
// and nothing crashes, reads out of bounds or hangs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/lore/birthday_list.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = base::splitLines(base::decodeText(bytes));
  for (int month = 1; month <= 12; ++month) {
    const std::u16string text = app::lore::monthlyBirthdays(lines, 2024, month);
    if (!base::startsWith(text, base::toText(month) + u"月\r\n")) __builtin_trap();
  }
  return 0;
}
