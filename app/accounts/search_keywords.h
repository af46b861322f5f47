// The keywords of the record search, kept in search_histry.dat beside the
// program: an empty first line, then one keyword a line, oldest first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::accounts {

class SearchKeywordList {
 public:
  static constexpr size_t kCapacity = 100;

  explicit SearchKeywordList(std::u16string path) : path_(std::move(path)) {}

  // The keywords of the file; a missing file is an empty list.
  void read();
  // Adds the keyword as the newest unless it is the newest already (the
  // oldest dropped when the list is full), then rewrites the file.
  void add(const std::u16string& keyword);

  const std::vector<std::u16string>& keywords() const { return keywords_; }  // oldest first

 private:
  std::u16string path_;
  std::vector<std::u16string> keywords_;
};

// The keywords of a file's text: empty lines ignored, the newest kCapacity
// kept.
std::vector<std::u16string> parseSearchKeywords(std::u16string_view text);
// The file's text for the keywords.
std::u16string searchKeywordsText(const std::vector<std::u16string>& keywords);

}  // namespace app::accounts
