/*
 * Looks for a keyword in the shown side's records, starting from the shown record, then shows the
 * match and speaks its number. The search window sets the keyword and the scope through its
 * callback, and later searches reuse both. Nothing is searched while an entry is being made.
 */
#include "app/accounts/account_book_search.h"

#include "app/accounts/search_form.h"
#include "base/text.h"

namespace app::accounts {

AccountSearch::AccountSearch(ui::Host& host, core::Application& app, AccountBookView& view)
    : host_(host), app_(app), view_(view), keywords_(app.appFile(u"search_histry.dat")) {}

void AccountSearch::openSearch() {
  if (!view_.browsing()) return;
  keywords_.read();
  // The keyword is kept but the tick is not: after a window closed without searching, Ctrl+Down
  // repeats the old keyword in the current field only.
  allFields_ = false;
  // The keyword is looked for in the field that was current: 品名 when the
  // side list had the focus.
  if (view_.lastField() == 0) view_.focusItemField();
  SearchForm window(host_, keywords_);
  window.onSearch = [this](const std::u16string& keyword, bool allFields) {
    keyword_ = keyword;
    allFields_ = allFields;
    search(SearchDirection::Forward, true);
  };
  window.showModal();
}

void AccountSearch::search(SearchDirection direction, bool fromSearchWindow) {
  if (!view_.browsing() || keyword_.empty()) return;
  const int field = view_.lastField();
  SearchField where;
  if (!allFields_) {
    if (field == 0) return;
    where = field;
  }
  const auto found = findRecord(view_.book().records(view_.side()), view_.shownRecord(), direction,
                                keyword_, where);
  if (!found) {
    app_.speech.speak(u"見つかりません");
    return;
  }
  view_.showRecordNumber(*found);
  std::u16string said = base::toText(static_cast<int64_t>(*found));
  if (!fromSearchWindow && field > 0) said += std::u16string(base::kCrLf) + view_.fieldText(field);
  app_.speech.speak(said);
}

}  // namespace app::accounts
