// The search menu (search, next and previous hit) and the tag jump.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/search_hits.h"

namespace app::core {

class Application;
class MainForm;

class SearchCommands {
 public:
  SearchCommands(MainForm& form, Application& app);

  void search();
  void next() { step(+1); }
  void previous() { step(-1); }
  void tagJump();

  const std::vector<SearchHit>& hits() const { return hits_; }
  std::optional<size_t> currentHit() const { return current_; }

 private:
  void step(int direction);
  void moveToHit(size_t index);
  void refreshNotices();

  MainForm& form_;
  Application& app_;
  std::u16string searchText_;
  std::vector<SearchHit> hits_;
  std::optional<size_t> current_;
};

// kakucho.dat: the file extensions the tag jump opens, one a line without
// the dot; the first 50 lines, trimmed, count.
std::vector<std::u16string> tagJumpExtensions(std::u16string_view fileText);

}  // namespace app::core
