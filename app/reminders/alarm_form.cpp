/*
 * Edits a copy of the reminder settings in the window's controls and hands it over in one piece.
 * Opening copies the stored switches into the three check boxes, and each box then fills or
 * empties its own group from the stored sounds. Nothing goes back until 設定, which checks the
 * input, collects it into one choice and gives it to the sound reminders; キャンセル and Esc simply
 * close.
 */
#include "app/reminders/alarm_form.h"

#include "base/text.h"

namespace app::reminders {
namespace {

// Shows or hides, enables or disables a control in one step.
void showControl(ui::Control& control, bool shown) {
  control.setVisible(shown);
  control.setEnabled(shown);
}

// Entries from 0 to last, each followed by the unit: "0時" … "23時".
void fillNumbers(ui::ListBox& list, int last, std::u16string_view unit) {
  // Clearing first keeps a refill from doubling the entries. Since counting starts at 0, an
  // entry's index is its number: last = 23 gives 24 entries and index 7 is "7時". Loading and
  // storing the alarm time both rely on this.
  list.clear();
  for (int n = 0; n <= last; ++n) list.addItem(base::toText(n) + std::u16string(unit));
}

}  // namespace

AlarmForm::AlarmForm(ui::Host& host, core::Application& app, SoundReminders& reminders)
    : ui::Form(host, u"AlarmForm", u"アラームとタイマー設定"), app_(app), reminders_(reminders) {
  layout();
  setButton.isDefault = true;
  cancelButton.isCancel = true;  // Esc anywhere closes the window
  alarmCheck.onChange = [this] { showAlarmControls(); };
  chimeCheck.onChange = [this] { showChimeControls(); };
  timerCheck.onChange = [this] { showTimerControls(); };
  // Each box and list says what it asks for, then what it holds.
  auto speakOnFocus = [this](ui::Control& control, std::u16string prompt) {
    // The handler outlives this constructor, so it keeps its own copy of the prompt; the control
    // is a member of the form and can be held by reference.
    control.onGotFocus = [this, &control, prompt] {
      // A list speaks its selected entry, a text box its whole text.
      const auto* list = dynamic_cast<const ui::ListBox*>(&control);
      app_.speech.speak(prompt + u"\r\n" + (list ? list->selectedItem() : control.text()));
    };
  };
  speakOnFocus(hourList, u"アラームの時間の選択");
  speakOnFocus(minuteList, u"アラームの分の選択");
  speakOnFocus(alarmFileBox, u"アラームでならすmidiまたはwaveファイル名を入れて下さい");
  speakOnFocus(chimeFileBox, u"midiまたはwaveファイル名を入れて下さい");
  speakOnFocus(minutesBox, u"タイマーの時間を分単位で入れて下さい");
  speakOnFocus(timerFileBox, u"タイマーで鳴らすmidiまたはwaveファイル名を入れて下さい");
  setButton.onClick = [this] { applySettings(); };
  cancelButton.onClick = [this] { close(); };
}

void AlarmForm::layout() {
  width = 420;
  height = 376;
  alarmCheck.setBounds(8, 8, 400, 20);
  hourLabel.setBounds(24, 34, 80, 16);
  hourList.setBounds(24, 52, 80, 120);
  minuteLabel.setBounds(112, 34, 80, 16);
  minuteList.setBounds(112, 52, 80, 120);
  alarmFileLabel.setBounds(200, 34, 212, 16);
  alarmFileBox.setBounds(200, 52, 212, 24);
  chimeCheck.setBounds(8, 180, 400, 20);
  chimeFileLabel.setBounds(24, 206, 388, 16);
  chimeFileBox.setBounds(24, 224, 388, 24);
  timerCheck.setBounds(8, 256, 400, 20);
  minutesLabel.setBounds(24, 282, 80, 16);
  minutesBox.setBounds(24, 300, 80, 24);
  timerFileLabel.setBounds(112, 282, 300, 16);
  timerFileBox.setBounds(112, 300, 300, 24);
  setButton.setBounds(236, 338, 84, 28);
  cancelButton.setBounds(328, 338, 84, 28);
}

void AlarmForm::load() {
  const AlarmSwitches& switches = reminders_.switches();
  alarmCheck.setChecked(switches.alarm);
  chimeCheck.setChecked(switches.chime);
  timerCheck.setChecked(switches.countdown);
  // Called directly so that each group is right even if setting a box to the state it already had
  // raises no change.
  showAlarmControls();
  showChimeControls();
  showTimerControls();
}

void AlarmForm::showAlarmControls() {
  const bool ticked = alarmCheck.checked();
  const SoundSettings& sounds = reminders_.sounds();
  // The lists are emptied in either case, so an unticked alarm has no selection left. Values come
  // from the stored settings each time, which means that unticking and ticking again discards
  // unsaved typing.
  hourList.clear();
  minuteList.clear();
  if (ticked) {
    fillNumbers(hourList, 23, u"時");
    fillNumbers(minuteList, 59, u"分");
    // A stored "07:05:00" selects entries 7 and 5. If no time can be read, nothing is selected and
    // applySettings will ask for the hour.
    if (const auto time = alarmHourMinute(sounds.alarmTime)) {
      hourList.setSelectedIndex(time->hour);
      minuteList.setSelectedIndex(time->minute);
    }
  }
  alarmFileBox.setText(ticked ? sounds.alarmFile : u"");
  showControl(hourList, ticked);
  showControl(minuteList, ticked);
  showControl(alarmFileBox, ticked);
}

void AlarmForm::showChimeControls() {
  const bool ticked = chimeCheck.checked();
  chimeFileBox.setText(ticked ? reminders_.sounds().chimeFile : u"");
  showControl(chimeFileBox, ticked);
}

void AlarmForm::showTimerControls() {
  const bool ticked = timerCheck.checked();
  minutesBox.setText(ticked ? reminders_.sounds().timerMinutes : u"");
  timerFileBox.setText(ticked ? reminders_.sounds().timerFile : u"");
  showControl(minutesBox, ticked);
  showControl(timerFileBox, ticked);
}

// The focus moves after the message is closed, so the field's prompt is spoken last and the user
// is already at the place to correct.
void AlarmForm::refuse(const std::u16string& message, ui::Control& field) {
  host().messageBox(message, ui::Buttons::Ok, ui::Icon::Warning, u"入力エラー");
  field.focus();
}

void AlarmForm::applySettings() {
  // The hour is checked before the minute, and only for a ticked alarm; with the box unticked both
  // lists are empty by design.
  if (alarmCheck.checked()) {
    if (hourList.selectedIndex() < 0) return refuse(u"アラームの時間を選択して下さい", hourList);
    if (minuteList.selectedIndex() < 0) return refuse(u"アラームの分を選択して下さい", minuteList);
  }
  // The name goes into a quoted sound command, which a quote would end.
  for (ui::TextBox* box : {&alarmFileBox, &chimeFileBox, &timerFileBox}) {
    if (!platform::fitsMciCommand(box->text())) {
      return refuse(u"ファイル名に \" は使えません", *box);
    }
  }
  ReminderChoice choice;
  choice.alarm = alarmCheck.checked();
  // With the alarm off both indexes are -1 and the file name is empty. The receiver must go by the
  // switch and not take these for a new time.
  choice.alarmTime = {hourList.selectedIndex(), minuteList.selectedIndex()};
  choice.alarmFile = alarmFileBox.text();
  choice.chime = chimeCheck.checked();
  choice.chimeFile = chimeFileBox.text();
  choice.countdown = timerCheck.checked();
  choice.timerMinutes = minutesBox.text();
  choice.timerFile = timerFileBox.text();
  if (!reminders_.set(choice)) {
    // The settings are in force; the window stays open for another try.
    host().messageBox(u"アラームとタイマーの設定を保存できませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
    return;
  }
  close();
}

}  // namespace app::reminders
