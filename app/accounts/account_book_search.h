// Finding records by a keyword: the search window, then forwards and
// backwards with the same keyword.
#pragma once

#include <string>

#include "app/accounts/account_book_view.h"
#include "app/accounts/record_search.h"
#include "app/accounts/search_keywords.h"
#include "app/core/application.h"
#include "ui/host.h"

namespace app::accounts {

class AccountSearch {
 public:
  AccountSearch(ui::Host& host, core::Application& app, AccountBookView& view);

  // The search window (Ctrl+F), then searching again with its keyword
  // (Ctrl+Down, Ctrl+Up).
  void openSearch();
  void searchForward() { search(SearchDirection::Forward, false); }
  void searchBackward() { search(SearchDirection::Backward, false); }

  // From the last search window; empty: no search yet.
  const std::u16string& keyword() const { return keyword_; }
  // Its 全カテゴリを対象.
  bool allFields() const { return allFields_; }

 private:
  void search(SearchDirection direction, bool fromSearchWindow);

  ui::Host& host_;
  core::Application& app_;
  AccountBookView& view_;
  SearchKeywordList keywords_;
  std::u16string keyword_;
  bool allFields_ = false;
};

}  // namespace app::accounts
