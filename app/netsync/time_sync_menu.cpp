/*
 * Gives the time-sync menu item a handler that builds a fresh window for each click and runs it
 * modally.
 */
#include "app/netsync/time_sync_menu.h"

#include "app/netsync/time_sync_form.h"

namespace app::netsync {

void connectTimeSync(const main::MainSeam& mainWindow, core::Application& app,
                     platform::UtcClock& clock) {
  ui::Host& host = mainWindow.host();
  mainWindow.menu.timeSync.onClick = [&host, &app, &clock] {
    TimeSyncForm timeSync(host, app, clock);
    timeSync.showModal();
  };
}

}  // namespace app::netsync
