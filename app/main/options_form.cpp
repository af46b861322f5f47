/*
 * Fills the settings window from the application's current options and, on the set button, puts
 * them in force and stores them in their files. load() copies the options into the controls;
 * applySettings() runs the store methods in turn and then lets the main window follow the changes.
 * Each setting has its own file, and a failure to store one is reported without stopping the
 * others. Flags must be stored first, because the automatic saving and the holder list read them
 * from the application.
 */
#include "app/main/options_form.h"

#include <limits>

#include "app/kit/settings_messages.h"
#include "app/core/speech_setting.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::main {

// The check boxes stand in the order of core::Flag, which starts at 1: checkBox() finds flag n at
// index n - 1. A new flag needs its box at the matching place, or load() and storeFlags() would
// mix up the options.
OptionsForm::OptionsForm(ui::Host& host, core::Application& app, MainForm& main)
    : ui::Form(host, u"OptionsForm", u"環境設定"),
      app_(app),
      main_(main),
      checks_{
          &writeDateCheck,     &exitAfterStartCheck,   &externalEditorCheck, &inputMethodCheck,
          &everyStartCheck,    &speakOnFocusCheck,     &noticesCheck,        &askSaveOnExitCheck,
          &askSaveOnMoveCheck, &holderListCheck,       &anniversariesCheck,  &noDateInNoticesCheck,
          &sendingCheck,       &returnToCalendarCheck, &autoSaveCheck,       &runProgramsCheck} {
  layout();
  setButton.isDefault = true;
  cancelButton.isCancel = true;
  editorNameBox.onGotFocus = [this] {
    app_.speech.speak(kit::typingFieldSpeech(editorNameLabel.text(), editorNameBox.text()));
  };
  autoSaveBox.onGotFocus = [this] {
    app_.speech.speak(kit::typingFieldSpeech(autoSaveLabel.text(), autoSaveBox.text()));
  };
  speechList.dropDownList = true;
  // Items are added in the order of kSpeechRouteChoices, because storeSpeechRoute() uses the
  // selected index to look up the choice there.
  for (const core::SpeechRouteChoice& choice : core::kSpeechRouteChoices) {
    speechList.addItem(std::u16string(choice.label));
  }
  speechList.onGotFocus = [this] {
    app_.speech.speak(speechLabel.text() + u"\r\n" + speechList.selectedItem());
  };
  speechList.onChange = [this] {
    // Only a change made while the list has the focus is spoken, so setting the selection from
    // code elsewhere stays silent.
    if (speechList.hasFocus()) app_.speech.speak(speechList.selectedItem());
  };
  setButton.onClick = [this] { applySettings(); };
  cancelButton.onClick = [this] { close(); };
}

void OptionsForm::layout() {
  width = 460;
  height = 570;
  int y = 8;
  // Places the controls in one column in the order controls() gives them. The step depends on the
  // kind: 30 for a text box or the list, 18 for a label, 22 for the rest. A label at 8 thus puts
  // its text box at 26 and the next control at 56.
  for (ui::Control* c : controls()) {
    if (c == &setButton || c == &cancelButton) continue;
    const bool box = c->kind() == ui::Control::Kind::TextBox;
    const bool list = c == &speechList;  // its height holds the dropped-down list
    c->setBounds(box || list ? 24 : 8, y, box || list ? 240 : 340, list ? 120 : box ? 24 : 20);
    y += box || list ? 30 : (c->kind() == ui::Control::Kind::Label ? 18 : 22);
  }
  setButton.setBounds(364, 8, 88, 28);
  cancelButton.setBounds(364, 44, 88, 28);
}

ui::CheckBox& OptionsForm::checkBox(core::Flag flag) {
  return *checks_[static_cast<size_t>(flag) - 1];
}

void OptionsForm::load() {
  for (int n = 1; n <= core::kFlagCount; ++n) {
    const auto flag = static_cast<core::Flag>(n);
    checkBox(flag).setChecked(app_.on(flag));
  }
  editorNameBox.setText(app_.externalEditor);
  autoSaveBox.setText(base::toText(app_.autoSaveSeconds));
  speechList.setSelectedIndex(
      core::speechRouteIndex(core::readSpeechSetting(app_.appFile(core::kSpeechSettingFile))));
}

// However the window closes, the daily pane's next focus gives no full
// reading.
void OptionsForm::closing() {
  main_.setNotesRead();
}

void OptionsForm::storeFlags() {
  for (int n = 1; n <= core::kFlagCount; ++n) {
    const auto flag = static_cast<core::Flag>(n);
    app_.optionFlags.set(flag, checkBox(flag).checked());
  }
  // The flags are already in force at this point, so a failed save costs them only at the next
  // start.
  const std::u16string path = app_.appFile(u"option.dat");
  if (!app_.optionFlags.save(path)) kit::reportNotStored(host(), path);
}

void OptionsForm::storeEditorName() {
  app_.externalEditor = editorNameBox.text();
  const std::u16string path = app_.appFile(u"editname.dat");
  // No editor is stored as no file, so an emptied name removes the old one. A file that cannot be
  // removed is reported as not stored.
  if (!app_.externalEditor.empty()) {
    if (!base::writeLines(path, {app_.externalEditor})) kit::reportNotStored(host(), path);
  } else if (base::fileExists(path) && !base::removeFile(path)) {
    kit::reportNotStored(host(), path);
  }
}

// Reads the flag that storeFlags() has just set. Switched off, the timer stops and the typed
// seconds are ignored.
void OptionsForm::storeAutoSave() {
  if (!app_.on(core::Flag::AutoSave)) {
    main_.autoSaveTimer.setEnabled(false);
    return;
  }
  const std::u16string typed = autoSaveBox.text();
  // An empty box or an unchanged number keeps the seconds and the file. Typing 20.7 sets 20
  // seconds but stores 20.7 as typed, while 40000 exceeds the 16-bit limit of 32767 and becomes 0.
  if (!typed.empty() && typed != base::toText(app_.autoSaveSeconds)) {
    // A number the seconds cannot hold counts as none: saving stops.
    const auto number = base::parseNumber(typed);
    const double whole = number ? base::integerPart(*number) : 0;
    const bool fits = whole >= std::numeric_limits<int16_t>::min() &&
                      whole <= std::numeric_limits<int16_t>::max();
    app_.autoSaveSeconds = fits ? static_cast<int>(whole) : 0;
    const std::u16string path = app_.appFile(u"autosave.dat");
    if (!base::writeLines(path, {typed})) kit::reportNotStored(host(), path);
  }
  // Restarted even when the number is unchanged, since the option may just have been switched on.
  // False means that the timer did not start with these seconds.
  if (!main_.restartAutoSave()) {
    host().messageBox(u"自動保存秒数が正しくないため、自動保存を止めました", ui::Buttons::Ok,
                      ui::Icon::Warning, u"デイリーフ");
  }
}

// A new way of speaking is used at once and says so itself; silence is
// announced by the old one while it still can. A way that cannot start is
// neither used nor stored: the one in use speaks on, now and at the next
// start.
void OptionsForm::storeSpeechRoute() {
  const std::u16string path = app_.appFile(core::kSpeechSettingFile);
  const int index = speechList.selectedIndex();
  // The index is checked before the cast, as a list without a selection may give a negative one.
  if (index < 0 || static_cast<size_t>(index) >= core::kSpeechRouteChoices.size()) return;
  const core::SpeechRouteChoice& choice = core::kSpeechRouteChoices[static_cast<size_t>(index)];
  // Compared with the stored setting, so an unchanged choice neither restarts the speech nor
  // announces anything.
  if (choice.route == core::readSpeechSetting(path)) return;
  const std::u16string confirmation =
      u"読み上げ方法を" + std::u16string(choice.label) + u"にしました";
  const platform::SpeechRoute previous = app_.speech.setting();
  // Silence skips selectRoute() here, because the confirmation still has to be spoken by the old
  // way; it is selected in the last line.
  if (choice.route != platform::SpeechRoute::Silent && !app_.speech.selectRoute(choice.route)) {
    host().messageBox(std::u16string(choice.label) +
                          u"はこのコンピュータでは使えないため、読み上げ方法を変えません",
                      ui::Buttons::Ok, ui::Icon::Warning, u"デイリーフ");
    return;
  }
  // The new way is already in use by now, so a failed write has to go back to the previous one.
  // For silence nothing has changed yet.
  if (!core::writeSpeechSetting(path, choice.route)) {
    (void)app_.speech.selectRoute(previous);
    kit::reportNotStored(host(), path);
    return;
  }
  app_.speech.speak(confirmation);
  if (choice.route == platform::SpeechRoute::Silent) (void)app_.speech.selectRoute(choice.route);
}

void OptionsForm::applySettings() {
  storeFlags();
  storeEditorName();
  storeAutoSave();
  storeSpeechRoute();
  // The notices depend on the holder, so they are composed again only after the holder switch has
  // gone through. The window closes either way.
  if (main_.followHolderSwitchOption()) main_.composeNoticesBox(main_.selectedDate());
  close();
}

}  // namespace app::main
