// The main window's menu items that open the schedule book's own windows and
// programs.
#pragma once

#include <functional>
#include <string>

#include "app/core/application.h"
#include "app/main/main_form.h"
#include "platform/shell.h"

namespace app::main {

// The settings windows (Options ▸ 設定), the deletions of the File menu and
// the dummy file (settings_menu.cpp).
void connectSettingsMenu(MainForm& form, core::Application& app);

// The notification area, the shortcut setup, the time-adjustment program and
// the Help menu (task_menu.cpp). Connect it after the time-sync window: F6
// opens that window when tprog.dat names no program that starts. The home
// page opens through `openAddress` (address, working folder).
using AddressOpener = std::function<bool(const std::u16string&, const std::u16string&)>;
void connectTaskMenu(MainForm& form, core::Application& app,
                     AddressOpener openAddress = platform::openWithAssociatedProgram);

}  // namespace app::main
