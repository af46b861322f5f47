#include "app/tools/tool_menu.h"

#include "app/tools/calculator_form.h"
#include "app/tools/postal_form.h"

namespace app::tools {

void connectTools(core::MainForm& form, core::Application& app) {
  ui::Host& host = form.host();
  form.menu.calculator.onClick = [&host, &app] {
    CalculatorForm calculator(host, app);
    calculator.showModal();
  };
  form.menu.postalFees.onClick = [&host, &app] {
    PostalForm postal(host, app);
    postal.showModal();
  };
}

}  // namespace app::tools
