/*
 * Hooks the reminders into the main window through callbacks. They hold references to the host,
 * the application and the reminders, which must outlive them; the seam itself isn't kept.
 */
#include "app/reminders/reminder_menu.h"

#include "app/reminders/alarm_form.h"

namespace app::reminders {

void connectReminders(const main::MainSeam& mainWindow, core::Application& app,
                      SoundReminders& reminders) {
  reminders.readSettings();
  mainWindow.features.usualStart = [&reminders] { reminders.startChime(); };
  ui::Host& host = mainWindow.host();
  mainWindow.menu.alarmSettings.onClick = [&host, &app, &reminders] {
    AlarmForm settings(host, app, reminders);
    settings.showModal();
  };
}

}  // namespace app::reminders
