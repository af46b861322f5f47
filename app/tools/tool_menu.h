// Opens the desk tools from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/core/main_form.h"

namespace app::tools {

// Wires "簡易電卓" (menu.calculator), "郵便料金計算" (menu.postalFees),
// "バッテリーチェック" (menu.batteryCheck), the script windows (menu.newScript,
// menu.runScript) and "データのバックアップ" (menu.backup).
void connectTools(core::MainForm& form, core::Application& app);

}  // namespace app::tools
