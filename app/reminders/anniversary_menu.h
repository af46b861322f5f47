// Connects the anniversaries to the main window: birthday.dat read as
// start-up does, the anniversaries due on each date the calendar shows at
// the top of the notices box (while they are switched on), and the window
// "お誕生日設定" (Shift+F3), after which the notices box is composed again.
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "app/reminders/anniversary_table.h"

namespace app::reminders {

// Call before the main window loads: it reads the table now.
void connectAnniversaries(const main::MainSeam& mainWindow, core::Application& app,
                          AnniversaryTable& table);

}  // namespace app::reminders
