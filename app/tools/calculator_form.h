// The calculator "簡易電卓": a whole expression typed on one line, its value
// placed in the result field and read aloud there.
#pragma once

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class CalculatorForm : public ui::Form {
 public:
  CalculatorForm(ui::Host& host, core::Application& app);

  // Controls in tab order, each after its label.
  ui::Label formulaLabel{*this, u"formulaLabel", u"数式入力"};
  ui::ComboBox formulaField{*this, u"formulaField"};  // its list stays empty
  ui::Label resultLabel{*this, u"resultLabel", u"計算結果"};
  ui::TextBox resultField{*this, u"resultField"};
  ui::Button computeButton{*this, u"computeButton", u"計算実行"};
  ui::Button closeButton{*this, u"closeButton", u"終了"};

  // Evaluates the formula; the result field gets the value (empty after a
  // refusal, whose message has been shown) and the focus.
  void compute();

 private:
  void layout();
  core::Application& app_;
};

}  // namespace app::tools
