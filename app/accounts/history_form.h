// The history window "履歴": the item names or categories used before, one of
// which fills the field being typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"

namespace app::accounts {

class HistoryForm : public ui::Form {
 public:
  HistoryForm(ui::Host& host, const std::vector<std::u16string>& names);

  // Shows the window: the selected name (empty when none is selected) on OK,
  // nothing on Cancel.
  std::optional<std::u16string> choose();

  // Controls in tab order.
  ui::ListBox nameList{*this, u"nameList"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

 private:
  std::optional<std::u16string> chosen_;
};

}  // namespace app::accounts
