#include "app/tools/tool_menu.h"

#include "app/tools/calculator_form.h"
#include "app/tools/postal_form.h"

namespace app::tools {

void connectTools(MainForm& form, Application& app) {
  ui::Host& host = form.host();
  form.menuItem(u"mnucalc").onClick = [&host, &app] {
    CalculatorForm calculator(host, app);
    calculator.showModal();
  };
  form.menuItem(u"mnuyoubin").onClick = [&host, &app] {
    PostalForm postal(host, app);
    postal.showModal();
  };
}

}  // namespace app::tools
