// The window "誕生花": for the date of its calendar, the day's birth flower,
// the month's flowers and the month's birth stone.
#pragma once

#include <array>

#include "app/core/application.h"
#include "app/lore/birth_flowers.h"
#include "app/lore/labelled_field.h"
#include "ui/form.h"

namespace app::lore {

class BirthFlowerForm : public ui::Form {
 public:
  // Opens on `mainDate`, the main window's selected date.
  BirthFlowerForm(ui::Host& host, core::Application& app, const base::Date& mainDate);

  void load() override;
  ui::Control* initialFocus() override { return &calendar; }

  // Controls in tab order.
  ui::MonthCalendar calendar{*this, u"calendar"};
  LabelledField birthFlower{*this, u"birthFlower", u"誕生花", true};
  LabelledField monthFlowers{*this, u"monthFlowers", u"誕生月花", true};
  LabelledField birthStone{*this, u"birthStone", u"誕生石", true};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& topMenu;
    ui::MenuItem& backToSchedule;
  } menu{menuBar()};

  // Fills the three fields for the calendar's date.
  void fill();
  // Asks for a date as yyyymmdd, moves the calendar there and reads it out.
  void askDate();

 private:
  void layout();
  core::Application& app_;
  base::Date mainDate_;
  BirthFlowers flowers_;
};

}  // namespace app::lore
