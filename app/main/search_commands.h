// The search menu (search, next and previous hit) and the tag jump.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/core/search_hits.h"
#include "app/main/main_window_views.h"
#include "ui/host.h"

namespace app::core {
class Application;
}

namespace app::main {

class SearchCommands {
 public:
  SearchCommands(ui::Host& host, PaneView& panes, DateView& dates, core::Application& app);

  // Returns only after the modal results window has closed.
  void search();
  void next() { step(+1); }
  void previous() { step(-1); }
  void tagJump();

  const std::vector<core::SearchHit>& hits() const { return hits_; }
  std::optional<size_t> currentHit() const { return current_; }

 private:
  // A target outside hits_ beeps and leaves current_ as it was.
  void step(int direction);
  void moveToHit(size_t index);
  void refreshNotices();

  ui::Host& host_;
  PaneView& panes_;
  DateView& dates_;
  core::Application& app_;
  std::u16string searchText_;
  // Lent by reference to the results window, which may erase entries.
  std::vector<core::SearchHit> hits_;
  // Index into hits_; emptied when a search starts, set by moveToHit().
  std::optional<size_t> current_;
};

}  // namespace app::main
