#include "app/reminders/reminder_menu.h"

#include "app/reminders/alarm_form.h"

namespace app::reminders {

void connectReminders(MainForm& form, Application& app, SoundReminders& reminders) {
  reminders.readSettings();
  form.onUsualStart = [&reminders] { reminders.startChime(); };
  ui::Host& host = form.host();
  form.menuItem(u"mnualarm").onClick = [&host, &app, &reminders] {
    AlarmForm settings(host, app, reminders);
    settings.showModal();
  };
}

}  // namespace app::reminders
