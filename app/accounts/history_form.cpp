/*
 * Fills a list with the given names and runs the window modally. OK stores the list's selection in
 * chosen_ before closing, while Cancel closes without touching it, which is how choose() tells
 * them apart.
 */
#include "app/accounts/history_form.h"

namespace app::accounts {

HistoryForm::HistoryForm(ui::Host& host, const std::vector<std::u16string>& names)
    : ui::Form(host, u"HistoryForm", u"履歴") {
  width = 260;
  height = 250;
  nameList.setBounds(8, 8, 244, 196);
  okButton.setBounds(84, 214, 80, 28);
  cancelButton.setBounds(172, 214, 80, 28);
  okButton.isDefault = true;  // Enter in the list
  cancelButton.isCancel = true;
  for (const auto& name : names) nameList.addItem(name);
  okButton.onClick = [this] {
    chosen_ = nameList.selectedItem();
    close();
  };
  cancelButton.onClick = [this] { close(); };
}

std::optional<std::u16string> HistoryForm::choose() {
  // Drops the pick of an earlier call, which Cancel would otherwise return again.
  chosen_.reset();
  showModal();
  return chosen_;
}

}  // namespace app::accounts
