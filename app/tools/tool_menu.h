// Opens the desk tools from the main window's menus.
#pragma once

#include "app/core/application.h"
#include "app/core/main_form.h"

namespace app::tools {

// Wires "簡易電卓" (menu.calculator), "郵便料金計算" (menu.postalFees),
// "ちょう簡易メモ帳" (menu.memo) and the fixed-phrase windows (the main
// window's openNewPhrase and openPhraseList).
void connectTools(core::MainForm& form, core::Application& app);

}  // namespace app::tools
