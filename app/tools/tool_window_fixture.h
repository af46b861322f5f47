// The main window with the desk tools connected, in a temporary program
// folder, for the tool windows' tests. Each tool is opened from the main
// window by its shortcut and driven by a script while it is shown.
#pragma once

#include <functional>

#include "app/core/main_form_fixture.h"
#include "app/tools/tool_menu.h"

namespace app::tools::testing {

class ToolWindowTest : public core::testing::MainFormTest {
 protected:
  void SetUp() override {
    start();
    tools::connectTools(*form, *application);
    said();
    host.messages.clear();
  }

  // Presses the shortcut in the main window; `script` runs while the tool
  // window is shown and gets it as its own type.
  template <typename ToolForm>
  void openWith(ui::KeyChord shortcut, std::function<void(ToolForm&)> script) {
    host.modalScripts.push_back([script](ui::Form& shown) {
      auto* tool = dynamic_cast<ToolForm*>(&shown);
      ASSERT_NE(tool, nullptr);
      script(*tool);
    });
    host.press(shortcut);
    ASSERT_TRUE(host.modalScripts.empty()) << "no tool window was shown";
  }
};

}  // namespace app::tools::testing
