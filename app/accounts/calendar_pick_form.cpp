/*
 * Shows a month calendar and hands back the date picked in it. Only the OK handler fills chosen_,
 * so closing the window any other way yields nothing. In the calendar, plain Enter acts as OK and
 * plain Space returns to the date given at construction.
 */
#include "app/accounts/calendar_pick_form.h"

namespace app::accounts {

CalendarPickForm::CalendarPickForm(ui::Host& host, const base::Date& today)
    : ui::Form(host, u"CalendarPickForm", u"カレンダー"), today_(today) {
  width = 240;
  height = 220;
  calendar.setBounds(8, 8, 224, 160);
  okButton.setBounds(64, 180, 80, 28);
  cancelButton.setBounds(152, 180, 80, 28);
  okButton.isDefault = true;
  cancelButton.isCancel = true;
  calendar.setDate(today);
  calendar.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.ctrl || e.alt || e.shift) return;
    if (e.keyCode == ui::key::kReturn) {
      e.handled = true;
      okButton.click();
    } else if (e.keyCode == ui::key::kSpace) {
      e.handled = true;
      calendar.setDate(today_);
    }
  };
  okButton.onClick = [this] {
    chosen_ = calendar.date();
    close();
  };
  cancelButton.onClick = [this] { close(); };
}

std::optional<base::Date> CalendarPickForm::choose() {
  // Forgets the date of an earlier showing, which a cancelled one would otherwise return.
  chosen_.reset();
  showModal();
  return chosen_;
}

}  // namespace app::accounts
