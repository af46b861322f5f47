#include "app/lore/lore_menu.h"

#include "app/lore/birth_flower_form.h"
#include "app/lore/birthday_list_form.h"
#include "app/lore/lore_form.h"

namespace lore {

void connectLore(app::MainForm& form, app::Application& app, LoreLibraries& libraries) {
  ui::Host& host = form.host();
  form.menuItem(u"mnukyureki").onClick = [&form, &host, &app, &libraries] {
    LoreForm lore(host, app, libraries, form.selectedDate());
    lore.showModal();
  };
  form.menuItem(u"mnubirthflower").onClick = [&form, &host, &app] {
    BirthFlowerForm flowers(host, app, form.selectedDate());
    flowers.showModal();
  };
  form.menuItem(u"mnujoshiana").onClick = [&form, &host, &app] {
    BirthdayListForm birthdays(host, app, form.selectedDate());
    birthdays.showModal();
  };
}

}  // namespace lore
