#include "app/netsync/time_sync_menu.h"

#include "app/netsync/time_sync_form.h"

namespace app::netsync {

void connectTimeSync(MainForm& form, Application& app, platform::UtcClock& clock) {
  ui::Host& host = form.host();
  form.menuItem(u"mnutimesync").onClick = [&host, &app, &clock] {
    TimeSyncForm timeSync(host, app, clock);
    timeSync.showModal();
  };
}

}  // namespace app::netsync
