// The alarm, the half-hour chime and the countdown of the main window. Each
// runs on one of the window's timers, ticking every second, and plays its
// sound file through the sound player; "now" comes from the program's clock.
#pragma once

#include <cstdint>
#include <string>

#include "app/core/application.h"
#include "app/reminders/sound_settings.h"
#include "platform/sound_player.h"
#include "ui/form.h"

namespace app::reminders {

// What the settings window's "設定" hands over.
struct ReminderChoice {
  bool alarm = false;
  HourMinute alarmTime;  // used when the alarm is ticked
  std::u16string alarmFile;
  bool chime = false;
  std::u16string chimeFile;
  bool countdown = false;
  std::u16string timerMinutes;
  std::u16string timerFile;
};

class SoundReminders {
 public:
  SoundReminders(core::Application& app, platform::SoundPlayer& player, ui::Timer& alarmTimer,
                 ui::Timer& chimeTimer, ui::Timer& countdownTimer);

  // Start-up: alarm.dat and sound.dat; missing files leave every switch off
  // and every line empty.
  void readSettings();
  // The end of an ordinary start: the chime runs when it is switched on with
  // a sound file. The alarm and the countdown wait for "設定".
  void startChime();

  const AlarmSwitches& switches() const { return switches_; }
  const SoundSettings& sounds() const { return sounds_; }

  // Takes the window's choice: switches and lines, the timers armed or
  // stopped (a ticked countdown restarts from zero), then both files
  // rewritten. An unticked alarm keeps its file and time. False when a file
  // could not be written; the choice is in force all the same.
  [[nodiscard]] bool set(const ReminderChoice& choice);

  // The timers' ticks. A tick that comes while a sound plays (a player may
  // let window messages run) is skipped, never nested or made up.
  void alarmTick();
  void chimeTick();
  void countdownTick();

 private:
  void play(const std::u16string& file);
  core::Application& app_;
  platform::SoundPlayer& player_;
  ui::Timer& alarmTimer_;
  ui::Timer& chimeTimer_;
  ui::Timer& countdownTimer_;
  AlarmSwitches switches_;
  SoundSettings sounds_;
  // Wide enough for any length the minutes box takes; the length need not be
  // a whole number of seconds.
  int64_t elapsedSeconds_ = 0;
  double countdownLengthSeconds_ = 0;
  bool playing_ = false;
};

}  // namespace app::reminders
