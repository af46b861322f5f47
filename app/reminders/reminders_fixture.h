// The main window with the sound reminders connected, in a temporary program
// folder, playing through MCI commands that are recorded instead of sent. The
// wall clock moves only when a test moves it; the steady clock is the host's
// fake timer clock plus the time the machine slept.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/main/main_form_fixture.h"
#include "app/reminders/alarm_form.h"
#include "app/reminders/reminder_menu.h"
#include "app/reminders/sound_reminders.h"
#include "platform/sound_player.h"

namespace app::reminders::testing {

class RemindersTest : public main::testing::MainFormTest {
 protected:
  void connect() override {
    reminders = std::make_unique<reminders::SoundReminders>(*application, player, steadyClock,
                                                            form->alarmTimer, form->chimeTimer,
                                                            form->countdownTimer);
    reminders::connectReminders(form->seam(features), *application, *reminders);
    features.timedStart = timedStart;
  }

  // Sets the wall clock, as the user or a time sync does: nothing ticks.
  void setClock(int hour, int minute, int second, base::Date day = base::makeDate(2001, 7, 31)) {
    clock.set({day, hour, minute, second});
  }
  // Sets the clock and lets one second of the window's timers pass.
  void tickAt(int hour, int minute, int second, base::Date day = base::makeDate(2001, 7, 31)) {
    setClock(hour, minute, second, day);
    host.advance(1000);
  }
  // Lets `seconds` pass second by second, both clocks going on and every
  // running timer ticking once a second.
  void runFor(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      clock.set(secondsLater(clock.now(), 1));
      host.advance(1000);
    }
  }
  // The machine sleeps: both clocks go on, no timer ticks.
  void sleepFor(int seconds) {
    clock.set(secondsLater(clock.now(), seconds));
    steadyClock.sleptMs += int64_t{seconds} * 1000;
  }
  static platform::LocalTime secondsLater(const platform::LocalTime& t, int seconds) {
    constexpr int kDay = 24 * 60 * 60;
    const int64_t total = t.hour * 3600 + t.minute * 60 + t.second + int64_t{seconds};
    const int64_t days = total >= 0 ? total / kDay : -((-total + kDay - 1) / kDay);
    const auto inDay = static_cast<int>(total - days * kDay);
    return {base::addDays(t.date, static_cast<int>(days)), inDay / 3600, inDay / 60 % 60,
            inDay % 60};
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
    ui::headless::openWindow<reminders::AlarmForm>(
        host, [&] { host.press(ui::shift(ui::key::function(5))); }, std::move(script));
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
  struct HostSteadyClock final : platform::SteadyClock {
    explicit HostSteadyClock(const ui::headless::HeadlessHost& h) : host(h) {}
    int64_t elapsedMs() const override { return host.clockMs() + sleptMs; }
    const ui::headless::HeadlessHost& host;
    int64_t sleptMs = 0;
  };
  HostSteadyClock steadyClock{host};
  std::unique_ptr<reminders::SoundReminders> reminders;
};

}  // namespace app::reminders::testing
