// The calendar lore window "六曜": for the date of its calendar, the imperial
// and era years, the old-calendar date and six-day name, the sexagenary
// names, the month's solar terms and seasonal days, the moon age and the sun
// and moon times of the chosen region. Every field speaks its label and text
// on focus, so the lore is read by moving with Tab.
#pragma once

#include <array>

#include "app/core/application.h"
#include "app/lore/labelled_field.h"
#include "app/lore/lore_fields.h"
#include "app/lore/lore_libraries.h"
#include "app/lore/region_form.h"
#include "ui/form.h"

namespace app::lore {

class LoreForm : public ui::Form {
 public:
  // Opens on `mainDate`, the main window's selected date.
  LoreForm(ui::Host& host, core::Application& app, LoreLibraries& libraries,
           const base::Date& mainDate);

  void closing() override { state_.loaded = false; }
  ui::Control* initialFocus() override { return &calendar; }

  // Controls in tab order.
  ui::MonthCalendar calendar{*this, u"calendar"};
  LabelledField imperialYear{*this, u"imperialYear", u"高貴"};
  LabelledField eraYear{*this, u"eraYear", u"元号"};
  LabelledField oldDate{*this, u"oldDate", u"旧暦"};
  LabelledField sixDayName{*this, u"sixDayName", u"六曜"};
  LabelledField seasonalDays{*this, u"seasonalDays", u"二十四節気と雑説", true};
  LabelledField yearCycle{*this, u"yearCycle", u"年の干支"};
  LabelledField monthCycle{*this, u"monthCycle", u"月の干支"};
  LabelledField dayCycle{*this, u"dayCycle", u"日の干支"};
  LabelledField moonAge{*this, u"moonAge", u"月齢"};
  LabelledField moonrise{*this, u"moonrise", u"月の出"};
  LabelledField moonset{*this, u"moonset", u"月の入り"};
  LabelledField sunrise{*this, u"sunrise", u"日の出"};
  LabelledField sunset{*this, u"sunset", u"日の入り"};
  LabelledField dawn{*this, u"dawn", u"夜明け"};
  LabelledField dusk{*this, u"dusk", u"夕暮れ"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& operationsMenu;
    ui::MenuItem& switchRegion;
    ui::MenuItem& backToSchedule;
  } menu{menuBar()};

  // Sets the calendar to the main window's date, reads ido.dat and
  // idoset.dat and fills the fields.
  void load() override;
  // Fills the fields for the calendar's date. A year outside 1900 ... 2050
  // gets a message and leaves the fields as they were.
  void recompute();
  // Asks for a date, moves the calendar there and reads it out.
  void askDate();
  // Opens the region window from the calendar; a new region refills the
  // fields.
  void chooseRegion();

  const LoreState& state() const { return state_; }

 private:
  void layout();
  // After another region was chosen: fills the fields for it.
  void recomputeForNewRegion();
  void show(const LoreFields& fields);
  void reportLibraryFailures();
  std::array<LabelledField*, 15> fields();

  core::Application& app_;
  LoreLibraries& libraries_;
  base::Date mainDate_;
  LoreState state_;
  bool failureReported_ = false;
};

}  // namespace app::lore
