#include "app/lore/lore_menu.h"

#include "app/lore/birth_flower_form.h"
#include "app/lore/birthday_list_form.h"
#include "app/lore/lore_form.h"

namespace app::lore {

void connectLore(main::MainForm& form, core::Application& app, LoreLibraries& libraries) {
  ui::Host& host = form.host();
  form.menu.calendarLore.onClick = [&form, &host, &app, &libraries] {
    LoreForm lore(host, app, libraries, form.selectedDate());
    lore.showModal();
  };
  form.menu.birthFlowers.onClick = [&form, &host, &app] {
    BirthFlowerForm flowers(host, app, form.selectedDate());
    flowers.showModal();
  };
  form.menu.announcerOfTheMonth.onClick = [&form, &host, &app] {
    BirthdayListForm birthdays(host, app, form.selectedDate());
    birthdays.showModal();
  };
}

}  // namespace app::lore
