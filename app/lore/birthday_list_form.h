// The window "今月の女子アナ": the people of joshiana.dat born in the month of
// the main window's date, with the age each reaches that year.
#pragma once

#include "app/core/application.h"
#include "ui/form.h"

namespace app::lore {

class BirthdayListForm : public ui::Form {
 public:
  // Lists the month of `mainDate`, the main window's selected date.
  BirthdayListForm(ui::Host& host, core::Application& app, const base::Date& mainDate);

  // Fills the list; without joshiana.dat it says so and closes.
  void load() override;

  ui::TextBox birthdayList{*this, u"birthdayList"};

 private:
  core::Application& app_;
  base::Date mainDate_;
};

}  // namespace app::lore
