#include "app/netsync/time_sync_menu.h"

#include "app/netsync/time_sync_form.h"

namespace app::netsync {

void connectTimeSync(main::MainForm& form, core::Application& app, platform::UtcClock& clock) {
  ui::Host& host = form.host();
  form.menu.timeSync.onClick = [&host, &app, &clock] {
    TimeSyncForm timeSync(host, app, clock);
    timeSync.showModal();
  };
}

}  // namespace app::netsync
