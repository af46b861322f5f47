// Any bytes as bflower.dat, mflower.dat and bstone.dat: every day's and
// month's text can be asked for without crashing, reading out of bounds or
// hanging.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/lore/birth_flowers.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = base::splitLines(base::decodeText(bytes));

  app::lore::BirthFlowers flowers;
  flowers.addDayFlowers(lines);
  flowers.addMonthFlowers(lines);
  flowers.addBirthStones(lines);
  for (int month = 0; month <= 13; ++month) {
    (void)flowers.monthText(month);
    (void)flowers.stoneText(month);
    for (int day = 0; day <= 32; ++day) (void)flowers.dayText(month, day);
  }
  return 0;
}
