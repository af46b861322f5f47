/*
 * Reads the table once, then installs two handlers on the main window: one supplies the text of
 * the anniversaries due on a date, the other opens the settings window.
 */
#include "app/reminders/anniversary_menu.h"

#include "app/reminders/anniversary_form.h"
#include "app/reminders/anniversary_text.h"

namespace app::reminders {

void connectAnniversaries(const main::MainSeam& mainWindow, core::Application& app,
                          AnniversaryTable& table) {
  table.read();
  mainWindow.features.anniversaryText = [&app, &table](const base::Date& date) {
    // Tested on each call, so a changed switch counts from the next composing.
    if (!app.on(core::Flag::AnniversariesEnabled)) return std::u16string();
    return dueAnniversariesText(table.records(), date);
  };
  ui::Host& host = mainWindow.host();
  main::DateView& dates = mainWindow.dates;
  mainWindow.menu.anniversarySettings.onClick = [&host, &dates, &app, &table] {
    AnniversaryForm window(host, app, table);
    // Before the main window gets the focus back and reads its date.
    window.onClosing = [&dates] { dates.composeNoticesBox(dates.selectedDate()); };
    window.showModal();
  };
}

}  // namespace app::reminders
