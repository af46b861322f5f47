// The postal fee window "郵便料金": a weight in grams gives the postage from
// the fee table youbin.dat beside the program.
#pragma once

#include <optional>

#include "app/core/application.h"
#include "app/tools/postal_fees.h"
#include "ui/form.h"

namespace app::tools {

class PostalForm : public ui::Form {
 public:
  PostalForm(ui::Host& host, core::Application& app);

  void load() override;

  // Controls in tab order, each after its label.
  ui::Label weightLabel{*this, u"weightLabel", u"重さの入力"};
  ui::ComboBox weightField{*this, u"weightField"};  // its list stays empty
  ui::Label resultLabel{*this, u"resultLabel", u"検索結果"};
  ui::TextBox resultField{*this, u"resultField"};
  ui::Button searchButton{*this, u"searchButton", u"検索実行"};
  ui::Button closeButton{*this, u"closeButton", u"終了"};

  // Puts the postage for the typed weight into the result field, or shows
  // why there is none. The focus stays where it is.
  void search();

 private:
  void layout();
  void keyDown(ui::KeyEvent& e);
  core::Application& app_;
  std::optional<FeeTable> fees_;  // read at each opening
};

}  // namespace app::tools
