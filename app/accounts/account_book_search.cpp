// Finding records by a keyword: the search window, then forwards and
// backwards with the same keyword.
#include "app/accounts/account_book_form.h"
#include "app/accounts/search_form.h"
#include "base/text.h"

namespace app::accounts {

void AccountBookForm::openSearch() {
  if (entryMode != EntryMode::Browse) return;
  searchKeywords_.read();
  searchAllFields = false;
  // The keyword is looked for in the field that was current: 品名 when the
  // side list had the focus.
  if (currentField == 0) focusItemField();
  SearchForm window(host(), searchKeywords_);
  window.onSearch = [this](const std::u16string& keyword, bool allFields) {
    searchKeyword = keyword;
    searchAllFields = allFields;
    search(SearchDirection::Forward, true);
  };
  window.showModal();
}

void AccountBookForm::searchForward() {
  search(SearchDirection::Forward, false);
}

void AccountBookForm::searchBackward() {
  search(SearchDirection::Backward, false);
}

void AccountBookForm::search(SearchDirection direction, bool fromSearchWindow) {
  if (entryMode != EntryMode::Browse || searchKeyword.empty()) return;
  SearchField where;
  if (!searchAllFields) {
    if (currentField == 0) return;
    where = currentField;
  }
  const auto found = findRecord(records(), CurrentRecordNumber, direction, searchKeyword, where);
  if (!found) {
    app_.speech.speak(u"見つかりません");
    return;
  }
  CurrentRecordNumber = *found;
  showRecord(CurrentRecordNumber);
  std::u16string said = base::toText(static_cast<int64_t>(CurrentRecordNumber));
  if (!fromSearchWindow && currentField > 0) {
    said += std::u16string(base::kCrLf) + field(currentField).text();
  }
  app_.speech.speak(said);
}

}  // namespace app::accounts
