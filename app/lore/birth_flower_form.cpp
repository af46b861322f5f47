/*
 * Shows the flower and stone texts that belong to the calendar's date. load reads the data files,
 * puts the calendar on the starting date and fills the fields; afterwards a change in the calendar
 * or a typed date fills them again. fill takes the date from the calendar itself, so the calendar
 * must be moved before it is called.
 */
#include "app/lore/birth_flower_form.h"

#include "app/lore/typed_date.h"
#include "base/text.h"

namespace app::lore {

BirthFlowerForm::Menu::Menu(ui::MenuItem& bar)
    : topMenu(bar.add(u"topMenu", u"トップ")),
      backToSchedule(topMenu.add(u"backToSchedule", u"予定表に戻る")) {}

BirthFlowerForm::BirthFlowerForm(ui::Host& host, core::Application& app, const base::Date& mainDate)
    : ui::Form(host, u"BirthFlowerForm", u"誕生花"), app_(app), mainDate_(mainDate) {
  layout();
  for (LabelledField* f : {&birthFlower, &monthFlowers, &birthStone}) f->speakOnFocus(app_.speech);

  menu.backToSchedule.onClick = [this] { close(); };
  closeOnEsc = true;  // no cancel button: Esc anywhere closes the window
  calendar.onKeyDown = [this](ui::KeyEvent& e) {
    // Enter with Ctrl or Alt is left unhandled here.
    if (e.keyCode == ui::key::kReturn && !e.ctrl && !e.alt) {
      e.handled = true;
      askDate();
    }
  };
  calendar.onChange = [this] { fill(); };
}

void BirthFlowerForm::layout() {
  width = 520;
  height = 300;
  calendar.setBounds(8, 8, 240, 170);
  birthFlower.setBounds(260, 8, 252, 60);
  monthFlowers.setBounds(260, 90, 252, 110);
  birthStone.setBounds(8, 222, 504, 60);
}

void BirthFlowerForm::load() {
  flowers_ = BirthFlowers::read(app_.appFile(u"bflower.dat"), app_.appFile(u"mflower.dat"),
                                app_.appFile(u"bstone.dat"));
  calendar.setDate(mainDate_);
  // Called directly, so the fields are filled whether or not setDate raises onChange.
  fill();
}

void BirthFlowerForm::fill() {
  const base::Date date = calendar.date();
  const int month = base::monthOf(date);
  birthFlower.field.setText(flowers_.dayText(month, base::dayOf(date)));
  monthFlowers.field.setText(flowers_.monthText(month));
  birthStone.field.setText(flowers_.stoneText(month));
}

void BirthFlowerForm::askDate() {
  const auto answer = host().inputBox(u"日付を入力して下さい", u"dayleaf", u"");
  // A cancelled prompt or an answer of another length ends silently: "2024229" has seven
  // characters and gets no message, while "20230229" has eight and goes on to the date check.
  if (!answer || answer->size() != 8) return;
  const auto date = typedDate(*answer, false);
  if (!date) {
    host().messageBox(u"日付が不正です", ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  calendar.setDate(*date);
  fill();
  const base::Date& d = *date;
  std::u16string text = u"誕生花の 日付の選択 \r\r\n" + base::toText(base::yearOf(d)) + u"年  " +
                        base::toText(base::monthOf(d)) + u"月  " + base::toText(base::dayOf(d)) +
                        u"日 " + base::weekdayName(base::weekdayNumber(d));
  // Compared with the application's current day, not with the date the window opened on.
  if (d == app_.today()) text += u" 今日の日付";
  app_.speech.speak(text);
}

}  // namespace app::lore
