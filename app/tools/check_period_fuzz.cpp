// Any bytes as kankyo.cfg: the check period read from its first line is
// always a whole number of minutes from 1 up, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/tools/battery_texts.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text =
      base::decodeText(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto lines = base::splitLines(text);
  const int minutes =
      app::tools::checkPeriodMinutes(lines.empty() ? std::optional<std::u16string>() : lines[0]);
  if (minutes < 1) __builtin_trap();
  return 0;
}
