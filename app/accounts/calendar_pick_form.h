// The calendar window "カレンダー": a date chosen in a month calendar for the
// date field of an account entry.
#pragma once

#include <optional>

#include "base/dates.h"
#include "ui/form.h"

namespace app::accounts {

class CalendarPickForm : public ui::Form {
 public:
  CalendarPickForm(ui::Host& host, const base::Date& today);

  // Shows the window; the chosen date, or nothing when it was cancelled.
  std::optional<base::Date> choose();

  ui::MonthCalendar calendar{*this, u"calendar"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

 private:
  base::Date today_;
  std::optional<base::Date> chosen_;
};

}  // namespace app::accounts
