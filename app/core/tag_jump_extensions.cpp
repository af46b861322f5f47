/*
 * Reads a list of file extensions from text and tests file names against such a list.
 */
#include "app/core/tag_jump_extensions.h"

#include "base/text.h"

namespace app::core {

std::vector<std::u16string> tagJumpExtensions(std::u16string_view fileText) {
  constexpr size_t kMaxLines = 50;
  std::vector<std::u16string> extensions;
  const auto lines = base::splitLines(fileText);
  // The limit counts lines, blank ones too, so a text that starts with 50 blank lines gives no
  // extension.
  for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i) {
    std::u16string ext = base::trim(lines[i]);
    if (!ext.empty()) extensions.push_back(std::move(ext));
  }
  return extensions;
}

bool hasListedExtension(std::u16string_view name, const std::vector<std::u16string>& extensions) {
  const std::u16string lower = base::asciiLower(name);
  for (const auto& ext : extensions) {
    // The added dot keeps "memotxt" from matching txt.
    if (lower.ends_with(u"." + base::asciiLower(ext))) return true;
  }
  return false;
}

}  // namespace app::core
