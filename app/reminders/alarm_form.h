// The settings window "アラームとタイマー設定": switches the alarm, the
// half-hour chime and the countdown on and off and chooses their sound files,
// the alarm's hour and minute and the countdown's minutes.
#pragma once

#include "app/core/application.h"
#include "app/reminders/sound_reminders.h"
#include "ui/form.h"

namespace app::reminders {

class AlarmForm : public ui::Form {
 public:
  AlarmForm(ui::Host& host, core::Application& app, SoundReminders& reminders);

  void load() override;

  // Controls in tab order, each after its label.
  ui::CheckBox alarmCheck{*this, u"alarmCheck", u"アラーム"};
  ui::Label hourLabel{*this, u"hourLabel", u"時間"};
  ui::ListBox hourList{*this, u"hourList"};
  ui::Label minuteLabel{*this, u"minuteLabel", u"分"};
  ui::ListBox minuteList{*this, u"minuteList"};
  ui::Label alarmFileLabel{*this, u"alarmFileLabel", u"ファイル名"};
  ui::TextBox alarmFileBox{*this, u"alarmFileBox"};
  ui::CheckBox chimeCheck{*this, u"chimeCheck", u"３０分おきに音を鳴らす"};
  ui::Label chimeFileLabel{*this, u"chimeFileLabel", u"ファイル名"};
  ui::TextBox chimeFileBox{*this, u"chimeFileBox"};
  ui::CheckBox timerCheck{*this, u"timerCheck", u"タイマーを使用する"};
  ui::Label minutesLabel{*this, u"minutesLabel", u"分"};
  ui::TextBox minutesBox{*this, u"minutesBox"};
  ui::Label timerFileLabel{*this, u"timerFileLabel", u"ファイル名"};
  ui::TextBox timerFileBox{*this, u"timerFileBox"};
  ui::Button setButton{*this, u"setButton", u"設定"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // Each check box shows its controls with the stored values when ticked and
  // empties and hides them when not.
  void showAlarmControls();
  void showChimeControls();
  void showTimerControls();
  // "設定": refuses an alarm without its hour and minute and a file name
  // that cannot be played; otherwise hands the choice over, and closes once
  // the settings are stored.
  void applySettings();

 private:
  void layout();
  void refuse(const std::u16string& message, ui::Control& field);
  core::Application& app_;
  SoundReminders& reminders_;
};

}  // namespace app::reminders
