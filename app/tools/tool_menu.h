// Opens the desk tools from the main window's menus.
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"

namespace app::tools {

// Wires "簡易電卓" (menu.calculator), "郵便料金計算" (menu.postalFees),
// "ちょう簡易メモ帳" (menu.memo), the fixed-phrase windows (the main window's
// features' openNewPhrase and openPhraseList), "バッテリーチェック" (menu.batteryCheck), the
// script windows (menu.newScript, menu.runScript) and "データのバックアップ"
// (menu.backup).
void connectTools(const main::MainSeam& mainWindow, core::Application& app);

}  // namespace app::tools
