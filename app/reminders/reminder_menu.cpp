#include "app/reminders/reminder_menu.h"

#include "app/reminders/alarm_form.h"

namespace app::reminders {

void connectReminders(main::MainForm& form, main::MainFeatures& features, core::Application& app,
                      SoundReminders& reminders) {
  reminders.readSettings();
  features.usualStart = [&reminders] { reminders.startChime(); };
  ui::Host& host = form.host();
  form.menu.alarmSettings.onClick = [&host, &app, &reminders] {
    AlarmForm settings(host, app, reminders);
    settings.showModal();
  };
}

}  // namespace app::reminders
