// The main window with the desk tools connected, in a temporary program
// folder, for the tool windows' tests. Each tool is opened from the main
// window by its shortcut and driven by a script while it is shown
// (MainFormTest::openWith).
#pragma once

#include "app/main/main_form_fixture.h"
#include "app/tools/tool_menu.h"

namespace app::tools::testing {

class ToolWindowTest : public main::testing::MainFormTest {
 protected:
  void SetUp() override {
    start();
    tools::connectTools(form->seam(features), *application);
    said();
    host.messages.clear();
  }
};

}  // namespace app::tools::testing
