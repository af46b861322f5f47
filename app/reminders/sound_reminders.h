// The alarm, the half-hour chime and the countdown of the main window. Each
// runs on one of the window's timers, ticking every second, and plays its
// sound file through the sound player. The alarm and the chime go by the
// clock on the wall, the countdown by the steady clock.
#pragma once

#include <cstdint>
#include <string>

#include "app/core/application.h"
#include "app/reminders/sound_settings.h"
#include "platform/clock.h"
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
  SoundReminders(core::Application& app, platform::SoundPlayer& player,
                 const platform::SteadyClock& steadyClock, ui::Timer& alarmTimer,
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
  // let window messages run) is skipped, never nested; the next one looks
  // back over what the sound's time covered.
  //
  // The alarm and the chime share one look at the clock: whichever of their
  // timers ticks first handles both, the alarm before the chime. Each rings
  // for a time that lies between the clock's previous look and now, so a
  // second skipped by a late tick or a clock set forward is not missed. A
  // time already rung does not ring again when the clock is set back. After
  // a gap of more than a few minutes (the machine slept, the clock was set
  // forward) the chime lets the passed half hours go, while a passed alarm
  // rings once, late, saying the time it was set for.
  void clockTick();
  void countdownTick();

 private:
  void play(const std::u16string& file);
  bool alarmDue(int64_t from, int64_t now);
  int chimeStrokesDue(int64_t from, int64_t now);
  core::Application& app_;
  platform::SoundPlayer& player_;
  const platform::SteadyClock& steadyClock_;
  ui::Timer& alarmTimer_;
  ui::Timer& chimeTimer_;
  ui::Timer& countdownTimer_;
  AlarmSwitches switches_;
  SoundSettings sounds_;
  // Seconds on the wall clock (days counted in) of the previous look for
  // each, and of the last alarm and half hour rung.
  int64_t alarmLookedAt_ = 0;
  int64_t chimeLookedAt_ = 0;
  int64_t alarmRungAt_ = -1;
  int64_t chimeRungAt_ = -1;
  // The countdown's start on the steady clock; the length need not be a
  // whole number of seconds.
  int64_t countdownStartMs_ = 0;
  double countdownLengthSeconds_ = 0;
  bool playing_ = false;
};

}  // namespace app::reminders
