/*
 * Shows the power state in five labels and speaks the known values as one text. check() does both,
 * and is called on opening, from the menu and by a timer that ticks once a minute and counts up to
 * the period read from the settings. The spoken lines follow the order of the showValue() calls.
 * Running on battery or a full charge stops the timer, and only load() starts it.
 */
#include "app/tools/battery_form.h"

#include "app/core/settings_files.h"
#include "app/tools/battery_texts.h"

namespace app::tools {
namespace {

constexpr int kMinuteMs = 60'000;
constexpr int kFullCharge = 100;

}  // namespace

BatteryForm::Menu::Menu(ui::MenuItem& bar)
    : operationsMenu(bar.add(u"operationsMenu", u"操作(&f)")),
      check(
          operationsMenu.add(u"check", u"バッテリーチェック(&c)", ui::plain(ui::key::function(5)))),
      quit(operationsMenu.add(u"quit", u"終了(&e)")) {}

BatteryForm::BatteryForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"BatteryForm", u"battery check"), app_(app) {
  layout();
  for (ui::Label* value :
       {&acValue, &fullLifetimeValue, &chargeValue, &remainingLifetimeValue, &stateValue}) {
    value->bordered = true;
  }
  menu.check.onClick = [this] { check(); };
  menu.quit.onClick = [this] { close(); };
  closeOnEsc = true;
  minuteTimer.setInterval(kMinuteMs);
  minuteTimer.onTick = [this] { minutePassed(); };
}

void BatteryForm::layout() {
  width = 360;
  height = 150;
  ui::Label* rows[][2] = {{&acLabel, &acValue},
                          {&fullLifetimeLabel, &fullLifetimeValue},
                          {&chargeLabel, &chargeValue},
                          {&remainingLifetimeLabel, &remainingLifetimeValue},
                          {&stateLabel, &stateValue}};
  int y = 8;
  for (auto& row : rows) {
    row[0]->setBounds(8, y, 200, 20);
    row[1]->setBounds(216, y, 136, 20);
    y += 28;
  }
}

void BatteryForm::load() {
  checkMinutes_ = checkPeriodMinutes(core::firstLine(app_.appFile(u"kankyo.cfg")));
  minuteTimer.setEnabled(true);
  check();
}

void BatteryForm::minutePassed() {
  // With a period of 10, nine ticks only count and the tenth checks and starts again from 0. A
  // check from the menu leaves the count alone.
  if (++minutesCounted_ != checkMinutes_) return;
  minutesCounted_ = 0;
  check();
}

void BatteryForm::showValue(ui::Label& field, const std::optional<std::u16string>& text) {
  if (text) field.setText(*text);
  // Tests the label, not the argument: without a text the label keeps what it shows, and that
  // still goes into the summary.
  if (field.text() == kUnknownReading) return;
  if (!summary_.empty()) summary_ += u"\r\n";
  summary_ += field.text();
}

void BatteryForm::check() {
  const platform::PowerStatus power = app_.powerStatus();
  summary_.clear();
  showValue(acValue, acLineText(power.acLine));
  if (power.acLine == 0) minuteTimer.setEnabled(false);  // on battery: no more rounds
  showValue(fullLifetimeValue, fullLifetimeText(power.fullLifetimeSeconds));
  chargeValue.setText(chargeText(power.chargePercent));
  if (power.chargePercent == kFullCharge) {
    minuteTimer.setEnabled(false);
    host().messageBox(u"充電が" + chargeValue.text() + u"になりました", ui::Buttons::Ok,
                      ui::Icon::None, u"デイリーフ");
  }
  // The label was filled earlier because the message quotes it; nullopt only adds it to the
  // summary.
  showValue(chargeValue, std::nullopt);
  showValue(remainingLifetimeValue, remainingLifetimeText(power.remainingLifetimeSeconds));
  showValue(stateValue, batteryStateText(power.batteryState));
  app_.speech.speak(summary_);
}

}  // namespace app::tools
