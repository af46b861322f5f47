// The sound reminders' two settings files beside the program: alarm.dat
// switches the alarm, the half-hour chime and the countdown on and off;
// sound.dat names their sound files, the alarm time and the countdown length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::reminders {

// alarm.dat: three little-endian 16-bit records, 1 = on, 0 = off.
struct AlarmSwitches {
  bool alarm = false;      // record 1
  bool chime = false;      // record 2
  bool countdown = false;  // record 3
};

// sound.dat: five lines in the code page, CR LF after each.
struct SoundSettings {
  std::u16string alarmFile;     // line 1, as typed
  std::u16string chimeFile;     // line 2
  std::u16string timerFile;     // line 3
  std::u16string alarmTime;     // line 4: "hh:mm:00", or empty
  std::u16string timerMinutes;  // line 5: the countdown in minutes, as typed
};

// A missing record, or one holding anything but 1, is off.
AlarmSwitches parseAlarmSwitches(std::string_view bytes);
// Lines past the fifth are ignored; missing lines are empty.
SoundSettings parseSoundSettings(std::string_view bytes);

// A missing file gives everything off and empty.
AlarmSwitches readAlarmSwitches(const std::u16string& path);
SoundSettings readSoundSettings(const std::u16string& path);
[[nodiscard]] bool writeAlarmSwitches(const std::u16string& path, const AlarmSwitches& switches);
[[nodiscard]] bool writeSoundSettings(const std::u16string& path, const SoundSettings& sounds);

// The alarm time as stored: hour 7 and minute 5 give "07:05:00".
std::u16string alarmTimeText(int hour, int minute);

struct HourMinute {
  int hour = 0;
  int minute = 0;
};
// The hour and minute of a stored alarm time ("hh:mm" first); nothing when
// the text holds no valid time.
std::optional<HourMinute> alarmHourMinute(std::u16string_view time);

// The countdown length in seconds: the minutes times 60, when the text is a
// number whose integer part is at least 1; otherwise nothing.
std::optional<double> countdownSeconds(std::u16string_view minutes);

}  // namespace app::reminders
