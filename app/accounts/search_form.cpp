/*
 * Lays out the search window, fills its list from the shared keyword list, and on OK passes the
 * keyword to onSearch before storing it.
 */
#include "app/accounts/search_form.h"

namespace app::accounts {

SearchForm::SearchForm(ui::Host& host, SearchKeywordList& keywords)
    : ui::Form(host, u"SearchForm", u"検索"), keywords_(keywords) {
  width = 300;
  height = 130;
  keywordLabel.setBounds(8, 8, 284, 16);
  keywordBox.setBounds(8, 26, 284, 24);
  allFieldsBox.setBounds(8, 58, 284, 24);
  okButton.setBounds(124, 94, 80, 28);
  cancelButton.setBounds(212, 94, 80, 28);
  okButton.isDefault = true;  // Enter in the keyword box
  cancelButton.isCancel = true;

  // An empty entry first, then the keywords newest first.
  keywordBox.addItem(u"");
  const auto& known = keywords_.keywords();
  for (auto it = known.rbegin(); it != known.rend(); ++it) keywordBox.addItem(*it);
  // With the empty entry chosen, OK straight after opening just closes the window.
  keywordBox.setSelectedIndex(0);

  okButton.onClick = [this] { confirm(); };
  cancelButton.onClick = [this] { close(); };
}

void SearchForm::confirm() {
  const std::u16string keyword = keywordBox.text();
  if (!keyword.empty()) {
    // Runs before the keyword is stored: if the search throws, the keyword is not added and the
    // window stays open.
    if (onSearch) onSearch(keyword, allFieldsBox.checked());
    keywords_.add(keyword);
  }
  close();
}

}  // namespace app::accounts
