// Opens the time-sync window from the main window's Options menu.
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "platform/utc_clock.h"

namespace app::netsync {

// Connects "時刻の調整(&n)" (timeSync, F6); `clock` is the system clock the
// window reads and sets.
void connectTimeSync(const main::MainSeam& mainWindow, core::Application& app,
                     platform::UtcClock& clock);

}  // namespace app::netsync
