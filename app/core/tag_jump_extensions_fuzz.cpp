// Any bytes as kakucho.dat: the reader answers without crashing, with at most
// 50 extensions, each trimmed, non-empty and on one line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/core/tag_jump_extensions.h"
#include "base/files.h"
#include "base/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto extensions = app::core::tagJumpExtensions(base::decodeText(bytes));
  if (extensions.size() > 50) std::abort();
  for (const auto& ext : extensions) {
    if (ext.empty() || ext != base::trim(ext)) std::abort();
    if (ext.find_first_of(u"\r\n") != std::u16string::npos) std::abort();
    (void)app::core::hasListedExtension(u"memo." + ext, extensions);
  }
  return 0;
}
