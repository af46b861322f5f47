// Opens the desk tools from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/core/main_form.h"

namespace app::tools {

// Wires "簡易電卓" (menu.calculator) and "郵便料金計算" (menu.postalFees).
void connectTools(core::MainForm& form, core::Application& app);

}  // namespace app::tools
