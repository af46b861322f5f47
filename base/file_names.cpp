/*
 * Accepts or refuses a text as the name of a single file or folder. The checks run from length
 * through characters and the last character to device names, and the first that fails settles it.
 * The name is judged by its text alone, without looking at the disk.
 */
#include "base/file_names.h"

#include <array>
#include <string>

#include "base/text.h"

namespace base {

namespace {

// Counted in UTF-16 units, so a character outside the basic plane takes two.
constexpr size_t kMaxNameLength = 255;
constexpr std::u16string_view kForbidden = u"<>:\"/\\|?*";

// Windows keeps these names for devices in every folder.
bool isDeviceName(std::u16string_view name) {
  // Cut at the first dot, so "con.txt.bak" is still "con"; a name without a dot is taken whole.
  std::u16string stem = asciiLower(name.substr(0, name.find(u'.')));
  while (!stem.empty() && stem.back() == u' ') stem.pop_back();
  static constexpr std::array<std::u16string_view, 4> kDevices = {u"con", u"prn", u"aux", u"nul"};
  for (std::u16string_view device : kDevices) {
    if (stem == device) return true;
  }
  // The exact length lets "com10" and "console" through.
  if (stem.size() == 4 && (startsWith(stem, u"com") || startsWith(stem, u"lpt"))) {
    const char16_t n = stem[3];
    // The superscript digits one, two and three count as port numbers too.
    return (n >= u'1' && n <= u'9') || n == u'\u00B9' || n == u'\u00B2' || n == u'\u00B3';
  }
  return false;
}

}  // namespace

bool isSafeFileName(std::u16string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  for (char16_t c : name) {
    if (c < 0x20 || c == 0x7F || kForbidden.find(c) != std::u16string_view::npos) return false;
  }
  if (name.back() == u'.' || name.back() == u' ') return false;  // also "." and ".."
  return !isDeviceName(name);
}

}  // namespace base
