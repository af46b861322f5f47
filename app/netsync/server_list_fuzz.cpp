// Any bytes as ntp.dat: the reader decodes them without crashing or reading
// out of bounds, and every name it gives is one non-blank line, trimmed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/netsync/server_list.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::u16string& name : app::netsync::serverNamesOf(bytes)) {
    if (name.empty() || name != base::trim(name)) __builtin_trap();
    if (name.find_first_of(u"\r\n") != std::u16string::npos) __builtin_trap();
  }
  return 0;
}
