/*
 * Loads the search keywords from their file, keeps them in memory oldest first, and rewrites the
 * whole file on each add.
 */
#include "app/accounts/search_keywords.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

std::vector<std::u16string> parseSearchKeywords(std::u16string_view text) {
  std::vector<std::u16string> keywords = base::splitLines(text);
  std::erase_if(keywords, [](const std::u16string& k) { return k.empty(); });
  // Counted after the empty lines are gone, so they take no places. With 103 keywords the first
  // three, the oldest, are dropped.
  if (keywords.size() > SearchKeywordList::kCapacity) {
    keywords.erase(keywords.begin(),
                   keywords.end() - static_cast<std::ptrdiff_t>(SearchKeywordList::kCapacity));
  }
  return keywords;
}

std::u16string searchKeywordsText(const std::vector<std::u16string>& keywords) {
  // The leading empty line is skipped again by parseSearchKeywords, so text and list convert back
  // and forth unchanged.
  std::u16string text(base::kCrLf);
  for (const auto& keyword : keywords) {
    text += keyword;
    text += base::kCrLf;
  }
  return text;
}

void SearchKeywordList::read() {
  const auto bytes = base::readBytes(path_);
  keywords_ = bytes ? parseSearchKeywords(base::decodeText(*bytes)) : std::vector<std::u16string>{};
}

void SearchKeywordList::add(const std::u16string& keyword) {
  // Only the newest entry is compared: adding A, B, A keeps all three.
  if (keywords_.empty() || keywords_.back() != keyword) {
    if (keywords_.size() >= kCapacity) keywords_.erase(keywords_.begin());
    keywords_.push_back(keyword);
  }
  // The list is a convenience: a file that cannot be written keeps the
  // keyword for this window only.
  (void)base::writeText(path_, searchKeywordsText(keywords_));
}

}  // namespace app::accounts
