// Names typed before (item names and categories of each side), kept in a
// file beside the program in order of first use, at most 100 of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::accounts {

class HistoryList {
 public:
  static constexpr size_t kCapacity = 100;

  HistoryList() = default;
  explicit HistoryList(std::u16string path) : path_(std::move(path)) {}

  // Every line of the file, empty ones included, up to the capacity; a
  // missing file is an empty list.
  void read();
  // Appends a name that is not empty and not yet in the list (exact
  // comparison) while there is room, and rewrites the file. True when the
  // name was added.
  bool remember(const std::u16string& name);

  const std::vector<std::u16string>& names() const { return names_; }
  const std::u16string& path() const { return path_; }

 private:
  std::u16string path_;
  std::vector<std::u16string> names_;
};

// The entries of a history file's text.
std::vector<std::u16string> parseHistoryText(std::u16string_view text);

}  // namespace app::accounts
