#include "app/accounts/history_list.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

std::vector<std::u16string> parseHistoryText(std::u16string_view text) {
  std::vector<std::u16string> names = base::splitLines(text);
  if (names.size() > HistoryList::kCapacity) names.resize(HistoryList::kCapacity);
  return names;
}

void HistoryList::read() {
  const auto bytes = base::readBytes(path_);
  names_ = bytes ? parseHistoryText(base::decodeText(*bytes)) : std::vector<std::u16string>{};
}

bool HistoryList::remember(const std::u16string& name) {
  if (name.empty() || names_.size() >= kCapacity) return false;
  if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
  names_.push_back(name);
  // The list is a convenience: a file that cannot be written keeps the name
  // for this session only.
  (void)base::writeLines(path_, names_);
  return true;
}

}  // namespace app::accounts
