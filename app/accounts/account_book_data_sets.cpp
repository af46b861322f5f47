// データの切り替え: the shown side's year files, newest first, and switching
// to another one.
#include "app/accounts/account_book_form.h"
#include "app/kit/settings_messages.h"

namespace app::accounts {

// Runs over all kMaxDataSets entries, so those left from a side with more years are hidden. A name
// starting with 2024 gets the caption 2024年.
void AccountBookForm::buildDataSwitchMenu() {
  const DataSetList& sets = book_.dataSets(side_);
  for (size_t n = 1; n <= kMaxDataSets; ++n) {
    ui::MenuItem& item = *menu.dataSets[n - 1];
    const bool listed = n <= sets.names.size();
    if (listed) item.setCaption(sets.names[n - 1].substr(0, 4) + u"年");
    item.setVisible(listed);
    item.setChecked(n - 1 == sets.current);
  }
}

void AccountBookForm::switchDataSet(size_t number) {
  DataSetList& sets = book_.dataSets(side_);
  if (entryMode != EntryMode::Browse || number < 1 || number > sets.names.size()) return;
  // Menu number 3 is index 2. The index is set before loading because dataFile() and wasRead()
  // work on the current data set.
  sets.current = number - 1;
  buildDataSwitchMenu();
  book_.loadDataSet(side_, sets.currentName());
  if (!book_.wasRead(side_)) kit::reportNotRead(host(), book_.dataFile(side_));
  CurrentRecordNumber = 1;
  emptyFields();
  setFieldsVisible(true);
  showRecord(CurrentRecordNumber);
  applySideRule();
  // When the field already has the focus, its label is spoken directly, as no focus change is
  // there to announce it.
  if (itemField.hasFocus()) {
    app_.speech.speak(itemLabel.text());
  } else {
    itemField.focus();
  }
}

}  // namespace app::accounts
