// The main window with the sound reminders connected, in a temporary program
// folder, playing through MCI commands that are recorded instead of sent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/main_form_fixture.h"
#include "app/reminders/alarm_form.h"
#include "app/reminders/reminder_menu.h"
#include "app/reminders/sound_reminders.h"
#include "platform/sound_player.h"

namespace app::reminders::testing {

class RemindersTest : public core::testing::MainFormTest {
 protected:
  void connect() override {
    reminders = std::make_unique<reminders::SoundReminders>(*application, player, form->alarmTimer,
                                                            form->chimeTimer, form->countdownTimer);
    reminders::connectReminders(*form, *application, *reminders);
    form->onTimedStart = timedStart;
  }

  // Sets the clock and lets one second of the window's timers pass.
  void tickAt(int hour, int minute, int second, base::Date day = base::makeDate(2001, 7, 31)) {
    clock.set({day, hour, minute, second});
    host.advance(1000);
  }
  // The files opened by the MCI commands since the last call, one per play.
  std::vector<std::u16string> played() {
    std::vector<std::u16string> files;
    for (const std::u16string& command : mciCommands) {
      if (command.starts_with(u"open \"")) {
        files.push_back(command.substr(6, command.find(u"\" alias") - 6));
      }
    }
    mciCommands.clear();
    return files;
  }

  // Presses Shift+F5 in the main window; `script` runs while the settings
  // window is shown.
  void openSettings(std::function<void(reminders::AlarmForm&)> script) {
    host.modalScripts.push_back([script](ui::Form& shown) {
      auto* settings = dynamic_cast<reminders::AlarmForm*>(&shown);
      ASSERT_NE(settings, nullptr);
      script(*settings);
    });
    host.press(ui::shift(ui::key::function(5)));
    ASSERT_TRUE(host.modalScripts.empty()) << "no settings window was shown";
  }

  void writeSettings(const std::string& alarmDat, const std::string& soundDat) {
    ASSERT_TRUE(base::replaceFile(appPath("alarm.dat"), alarmDat));
    ASSERT_TRUE(base::replaceFile(appPath("sound.dat"), soundDat));
  }

  std::function<void()> timedStart;  // what a timed start ("/p") does
  std::vector<std::u16string> mciCommands;
  // Runs while a sound plays, as a player that lets window messages run.
  std::function<void()> whilePlaying;
  platform::MciSoundPlayer player{[this](const std::u16string& command) {
    mciCommands.push_back(command);
    if (whilePlaying && command == u"play MIDIFILE wait") whilePlaying();
  }};
  std::unique_ptr<reminders::SoundReminders> reminders;
};

}  // namespace app::reminders::testing
