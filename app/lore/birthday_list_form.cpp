/*
 * Holds one read-only text box and fills it on load: the lines of the data file and the year and
 * month of the date given to the constructor go to monthlyBirthdays, and its text goes into the
 * box.
 */
#include "app/lore/birthday_list_form.h"

#include "app/lore/birthday_list.h"
#include "base/files.h"

namespace app::lore {

BirthdayListForm::BirthdayListForm(ui::Host& host, core::Application& app,
                                   const base::Date& mainDate)
    : ui::Form(host, u"BirthdayListForm", u"今月の女子アナ"), app_(app), mainDate_(mainDate) {
  width = 420;
  height = 300;
  birthdayList.setBounds(8, 8, 404, 284);
  birthdayList.multiLine = true;
  birthdayList.scrollBars = true;
  closeOnEsc = true;  // no cancel button: Esc anywhere closes the window
}

void BirthdayListForm::load() {
  birthdayList.setReadOnly(true);
  const auto lines = base::readLines(app_.appFile(u"joshiana.dat"));
  if (!lines) {
    host().messageBox(u"データファイルが見つかりません", ui::Buttons::Ok, ui::Icon::None, u"");
    close();
    // Without this return the empty optional would be dereferenced below.
    return;
  }
  // The day of mainDate_ plays no part: 2024-04-20 lists the April births with the ages reached in
  // 2024.
  birthdayList.setText(monthlyBirthdays(*lines, base::yearOf(mainDate_), base::monthOf(mainDate_)));
}

}  // namespace app::lore
