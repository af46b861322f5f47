#include "app/reminders/sound_reminders.h"

#include "base/text.h"

namespace app::reminders {
namespace {

constexpr int kTickMs = 1000;

// "hh:nn:ss" on a 24-hour clock, the form the alarm time is stored in.
std::u16string clockText(const platform::LocalTime& t) {
  return base::toText(t.hour, 2) + u":" + base::toText(t.minute, 2) + u":" +
         base::toText(t.second, 2);
}

// On the hour the chime strikes the hour of a twelve-hour clock; at half
// past, once.
int chimeStrokes(const platform::LocalTime& t) {
  if (t.minute == 30) return 1;
  const int hour = t.hour % 12;
  return hour == 0 ? 12 : hour;
}

void start(ui::Timer& timer) {
  timer.setInterval(kTickMs);
  timer.setEnabled(true);
}

}  // namespace

SoundReminders::SoundReminders(core::Application& app, platform::SoundPlayer& player,
                               ui::Timer& alarmTimer, ui::Timer& chimeTimer,
                               ui::Timer& countdownTimer)
    : app_(app),
      player_(player),
      alarmTimer_(alarmTimer),
      chimeTimer_(chimeTimer),
      countdownTimer_(countdownTimer) {
  alarmTimer_.onTick = [this] { alarmTick(); };
  chimeTimer_.onTick = [this] { chimeTick(); };
  countdownTimer_.onTick = [this] { countdownTick(); };
}

void SoundReminders::readSettings() {
  switches_ = readAlarmSwitches(app_.appFile(u"alarm.dat"));
  sounds_ = readSoundSettings(app_.appFile(u"sound.dat"));
}

void SoundReminders::startChime() {
  if (switches_.chime && !sounds_.chimeFile.empty()) start(chimeTimer_);
}

bool SoundReminders::set(const ReminderChoice& choice) {
  switches_ = {choice.alarm, choice.chime, choice.countdown};
  if (choice.alarm) {
    sounds_.alarmFile = choice.alarmFile;
    sounds_.alarmTime = alarmTimeText(choice.alarmTime.hour, choice.alarmTime.minute);
    start(alarmTimer_);
  } else {
    alarmTimer_.setEnabled(false);
  }
  if (choice.chime) {
    sounds_.chimeFile = choice.chimeFile;
    start(chimeTimer_);
  } else {
    chimeTimer_.setEnabled(false);
  }
  const auto length = choice.countdown ? countdownSeconds(choice.timerMinutes) : std::nullopt;
  countdownTimer_.setEnabled(false);
  if (length) {
    sounds_.timerFile = choice.timerFile;
    sounds_.timerMinutes = choice.timerMinutes;
    elapsedSeconds_ = 0;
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

void SoundReminders::alarmTick() {
  if (playing_) return;
  if (clockText(app_.clock.now()) != sounds_.alarmTime) return;
  // Off before the sound: the alarm rings once even when its file cannot play.
  alarmTimer_.setEnabled(false);
  play(sounds_.alarmFile);
}

void SoundReminders::chimeTick() {
  if (playing_) return;
  const platform::LocalTime now = app_.clock.now();
  if (now.second != 0 || (now.minute != 0 && now.minute != 30)) return;
  for (int stroke = chimeStrokes(now); stroke > 0; --stroke) play(sounds_.chimeFile);
}

void SoundReminders::countdownTick() {
  if (playing_) return;
  ++elapsedSeconds_;
  if (static_cast<double>(elapsedSeconds_) < countdownLengthSeconds_) return;
  countdownTimer_.setEnabled(false);
  play(sounds_.timerFile);
}

}  // namespace app::reminders
