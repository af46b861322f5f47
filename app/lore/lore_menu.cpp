/*
 * Fills the click handlers of three menu items, each of which builds its window with the date
 * selected at that moment and runs it modally.
 */
#include "app/lore/lore_menu.h"

#include "app/lore/birth_flower_form.h"
#include "app/lore/birthday_list_form.h"
#include "app/lore/lore_form.h"

namespace app::lore {

void connectLore(const main::MainSeam& mainWindow, core::Application& app,
                 LoreLibraries& libraries) {
  ui::Host& host = mainWindow.host();
  main::DateView& dates = mainWindow.dates;
  // Captures the host and dates rather than `mainWindow`, which the handlers do not touch after
  // this call.
  mainWindow.menu.calendarLore.onClick = [&dates, &host, &app, &libraries] {
    LoreForm lore(host, app, libraries, dates.selectedDate());
    lore.showModal();
  };
  mainWindow.menu.birthFlowers.onClick = [&dates, &host, &app] {
    BirthFlowerForm flowers(host, app, dates.selectedDate());
    flowers.showModal();
  };
  mainWindow.menu.announcerOfTheMonth.onClick = [&dates, &host, &app] {
    BirthdayListForm birthdays(host, app, dates.selectedDate());
    birthdays.showModal();
  };
}

}  // namespace app::lore
