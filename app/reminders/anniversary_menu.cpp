#include "app/reminders/anniversary_menu.h"

#include "app/reminders/anniversary_form.h"
#include "app/reminders/anniversary_text.h"

namespace app::reminders {

void connectAnniversaries(main::MainForm& form, main::MainFeatures& features,
                          core::Application& app, AnniversaryTable& table) {
  table.read();
  features.anniversaryText = [&app, &table](const base::Date& date) {
    if (!app.on(core::Flag::AnniversariesEnabled)) return std::u16string();
    return dueAnniversariesText(table.records(), date);
  };
  form.menu.anniversarySettings.onClick = [&form, &app, &table] {
    AnniversaryForm window(form.host(), app, table);
    // Before the main window gets the focus back and reads its date.
    window.onClosing = [&form] { form.composeNoticesBox(form.selectedDate()); };
    window.showModal();
  };
}

}  // namespace app::reminders
