// Opens the desk tools from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/core/main_form.h"

namespace app::tools {

// Connects "簡易電卓" (mnucalc) and "郵便料金計算" (mnuyoubin).
void connectTools(MainForm& form, Application& app);

}  // namespace app::tools
