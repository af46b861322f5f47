// The main window's menu items that open the schedule book's own windows and
// programs.
#pragma once

#include "app/core/application.h"
#include "app/core/main_form.h"

namespace app::core {

// The settings windows (Options ▸ 設定), the deletions of the File menu and
// the dummy file (settings_menu.cpp).
void connectSettingsMenu(MainForm& form, Application& app);

// The notification area, the shortcut setup, the time-adjustment program and
// the Help menu (task_menu.cpp). Connect it after the time-sync window: F6
// opens that window when tprog.dat names no program that starts.
void connectTaskMenu(MainForm& form, Application& app);

}  // namespace app::core
