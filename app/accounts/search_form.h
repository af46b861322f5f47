// The search window "検索": a keyword typed or chosen from the keywords used
// before (newest first), and whether to look in all four fields.
#pragma once

#include <functional>
#include <string>

#include "app/accounts/search_keywords.h"
#include "ui/form.h"

namespace app::accounts {

class SearchForm : public ui::Form {
 public:
  // `keywords` has been read; OK adds the keyword to it.
  SearchForm(ui::Host& host, SearchKeywordList& keywords);

  // Controls in tab order.
  ui::Label keywordLabel{*this, u"keywordLabel", u"検索"};
  ui::ComboBox keywordBox{*this, u"keywordBox"};
  ui::CheckBox allFieldsBox{*this, u"allFieldsBox", u"全カテゴリを対象"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // OK with a keyword: the search runs while the window is still open.
  std::function<void(const std::u16string& keyword, bool allFields)> onSearch;

 private:
  void confirm();

  SearchKeywordList& keywords_;
};

}  // namespace app::accounts
