// The battery window "battery check": reads the power state aloud when it
// opens, on F5, and every few minutes while it stays open, until the
// computer runs on its battery or the charge has reached 100 %.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class BatteryForm : public ui::Form {
 public:
  BatteryForm(ui::Host& host, core::Application& app);

  void load() override;

  // Each name beside its value.
  ui::Label acLabel{*this, u"acLabel", u"AC電源"};
  ui::Label acValue{*this, u"acValue"};
  ui::Label fullLifetimeLabel{*this, u"fullLifetimeLabel", u"バッテリの完全充電寿命"};
  ui::Label fullLifetimeValue{*this, u"fullLifetimeValue"};
  ui::Label chargeLabel{*this, u"chargeLabel", u"全バッテリ電力の残存量"};
  ui::Label chargeValue{*this, u"chargeValue"};
  ui::Label remainingLifetimeLabel{*this, u"remainingLifetimeLabel", u"バッテリの残存寿命"};
  ui::Label remainingLifetimeValue{*this, u"remainingLifetimeValue"};
  ui::Label stateLabel{*this, u"stateLabel", u"バッテリ充電量"};
  ui::Label stateValue{*this, u"stateValue"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& operationsMenu;
    ui::MenuItem& check;  // F5
    ui::MenuItem& quit;
  } menu{menuBar()};

  // Ticks once a minute; a check runs every `checkMinutes()` ticks.
  ui::Timer minuteTimer{*this, u"minuteTimer"};

  // Reads the power state into the fields and speaks what is known.
  void check();
  int checkMinutes() const { return checkMinutes_; }
  const std::u16string& summary() const { return summary_; }

 private:
  void layout();
  void minutePassed();
  // Shows the text (when there is one) and adds the field to the summary
  // unless it reads 不明.
  void showValue(ui::Label& field, const std::optional<std::u16string>& text);

  core::Application& app_;
  int checkMinutes_ = 10;
  int minutesCounted_ = 0;
  std::u16string summary_;
};

}  // namespace app::tools
