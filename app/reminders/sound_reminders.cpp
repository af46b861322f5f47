#include "app/reminders/sound_reminders.h"

#include <chrono>

#include "base/text.h"

namespace app::reminders {
namespace {

constexpr int kTickMs = 1000;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int64_t kSecondsPerHalfHour = 30 * 60;
// A gap between two looks at the clock longer than this is not a late tick
// or a long sound but a sleep or a clock set forward.
constexpr int64_t kLongestLateSeconds = 3 * 60;

// The wall clock's time as seconds, days counted in, so that looks on both
// sides of midnight compare.
int64_t wallSeconds(const platform::LocalTime& t) {
  const int64_t days = std::chrono::sys_days{t.date}.time_since_epoch().count();
  return days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

int64_t timeOfDaySeconds(int64_t wall) {
  return ((wall % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
}

// On the hour the chime strikes the hour of a twelve-hour clock; at half
// past, once.
int chimeStrokes(int64_t halfHour) {
  const int64_t timeOfDay = timeOfDaySeconds(halfHour);
  if (timeOfDay % 3600 != 0) return 1;
  const int64_t hour = (timeOfDay / 3600) % 12;
  return hour == 0 ? 12 : static_cast<int>(hour);
}

void start(ui::Timer& timer) {
  timer.setInterval(kTickMs);
  timer.setEnabled(true);
}

}  // namespace

SoundReminders::SoundReminders(core::Application& app, platform::SoundPlayer& player,
                               const platform::SteadyClock& steadyClock, ui::Timer& alarmTimer,
                               ui::Timer& chimeTimer, ui::Timer& countdownTimer)
    : app_(app),
      player_(player),
      steadyClock_(steadyClock),
      alarmTimer_(alarmTimer),
      chimeTimer_(chimeTimer),
      countdownTimer_(countdownTimer) {
  alarmTimer_.onTick = [this] { clockTick(); };
  chimeTimer_.onTick = [this] { clockTick(); };
  countdownTimer_.onTick = [this] { countdownTick(); };
}

void SoundReminders::readSettings() {
  switches_ = readAlarmSwitches(app_.appFile(u"alarm.dat"));
  sounds_ = readSoundSettings(app_.appFile(u"sound.dat"));
}

void SoundReminders::startChime() {
  if (!switches_.chime || sounds_.chimeFile.empty()) return;
  chimeLookedAt_ = wallSeconds(app_.clock.now());
  start(chimeTimer_);
}

bool SoundReminders::set(const ReminderChoice& choice) {
  const int64_t now = wallSeconds(app_.clock.now());
  switches_ = {choice.alarm, choice.chime, choice.countdown};
  if (choice.alarm) {
    sounds_.alarmFile = choice.alarmFile;
    sounds_.alarmTime = alarmTimeText(choice.alarmTime.hour, choice.alarmTime.minute);
    alarmLookedAt_ = now;
    start(alarmTimer_);
  } else {
    alarmTimer_.setEnabled(false);
  }
  if (choice.chime) {
    sounds_.chimeFile = choice.chimeFile;
    if (!chimeTimer_.enabled()) chimeLookedAt_ = now;
    start(chimeTimer_);
  } else {
    chimeTimer_.setEnabled(false);
  }
  const auto length = choice.countdown ? countdownSeconds(choice.timerMinutes) : std::nullopt;
  countdownTimer_.setEnabled(false);
  if (length) {
    sounds_.timerFile = choice.timerFile;
    sounds_.timerMinutes = choice.timerMinutes;
    countdownStartMs_ = steadyClock_.elapsedMs();
    countdownLengthSeconds_ = *length;
    start(countdownTimer_);
  }
  const bool switchesWritten = writeAlarmSwitches(app_.appFile(u"alarm.dat"), switches_);
  const bool soundsWritten = writeSoundSettings(app_.appFile(u"sound.dat"), sounds_);
  return switchesWritten && soundsWritten;
}

void SoundReminders::play(const std::u16string& file) {
  playing_ = true;
  player_.play(file);
  playing_ = false;
}

// The alarm's time of day last passed at or before `now`, when it lies after
// `from` and has not rung yet. A late ring says the time it was set for.
bool SoundReminders::alarmDue(int64_t from, int64_t now) {
  const auto time = alarmHourMinute(sounds_.alarmTime);
  if (!time || now <= from) return false;
  const int64_t alarmOfDay = time->hour * 3600 + time->minute * 60;
  int64_t due = now - timeOfDaySeconds(now) + alarmOfDay;
  if (due > now) due -= kSecondsPerDay;
  if (due <= from || due == alarmRungAt_) return false;
  alarmRungAt_ = due;
  if (now - due > kLongestLateSeconds) {
    app_.speech.speak(base::toText(time->hour) + u"時" + base::toText(time->minute) +
                      u"分のアラームです");
  }
  return true;
}

// The strokes for the half hour last passed at or before `now`, when it lies
// after `from`, has not been struck yet and did not pass in a long gap.
int SoundReminders::chimeStrokesDue(int64_t from, int64_t now) {
  if (now <= from || now - from > kLongestLateSeconds) return 0;
  const int64_t halfHour = now - timeOfDaySeconds(now) % kSecondsPerHalfHour;
  if (halfHour <= from || halfHour == chimeRungAt_) return 0;
  chimeRungAt_ = halfHour;
  return chimeStrokes(halfHour);
}

void SoundReminders::clockTick() {
  if (playing_) return;
  const int64_t now = wallSeconds(app_.clock.now());
  const bool alarm = alarmTimer_.enabled() && alarmDue(alarmLookedAt_, now);
  const int strokes = chimeTimer_.enabled() ? chimeStrokesDue(chimeLookedAt_, now) : 0;
  alarmLookedAt_ = chimeLookedAt_ = now;
  if (alarm) {
    // Off before the sound: the alarm rings once even when its file cannot play.
    alarmTimer_.setEnabled(false);
    play(sounds_.alarmFile);
  }
  for (int stroke = strokes; stroke > 0; --stroke) play(sounds_.chimeFile);
}

void SoundReminders::countdownTick() {
  if (playing_) return;
  const int64_t elapsedMs = steadyClock_.elapsedMs() - countdownStartMs_;
  if (static_cast<double>(elapsedMs) < countdownLengthSeconds_ * 1000) return;
  countdownTimer_.setEnabled(false);
  play(sounds_.timerFile);
}

}  // namespace app::reminders
