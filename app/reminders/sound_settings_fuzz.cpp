// Any bytes as alarm.dat and as sound.dat: the readers answer without
// crashing, sound.dat's five lines are stored and read back unchanged, and a
// stored alarm time or countdown length read from them is a valid one.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/reminders/sound_settings.h"
#include "base/files.h"

using namespace app::reminders;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const AlarmSwitches switches = parseAlarmSwitches(bytes);
  if (size < 2 && (switches.alarm || switches.chime || switches.countdown)) __builtin_trap();

  const SoundSettings sounds = parseSoundSettings(bytes);
  std::u16string text;
  for (const std::u16string* line : {&sounds.alarmFile, &sounds.chimeFile, &sounds.timerFile,
                                     &sounds.alarmTime, &sounds.timerMinutes}) {
    text += *line + u"\r\n";
  }
  const SoundSettings again = parseSoundSettings(base::encodeText(text));
  if (again.alarmFile != sounds.alarmFile || again.chimeFile != sounds.chimeFile ||
      again.timerFile != sounds.timerFile || again.alarmTime != sounds.alarmTime ||
      again.timerMinutes != sounds.timerMinutes) {
    __builtin_trap();
  }

  if (const auto time = alarmHourMinute(sounds.alarmTime)) {
    if (time->hour < 0 || time->hour > 23 || time->minute < 0 || time->minute > 59)
      __builtin_trap();
    if (alarmTimeText(time->hour, time->minute).substr(0, 5) != sounds.alarmTime.substr(0, 5)) {
      __builtin_trap();
    }
  }
  if (const auto seconds = countdownSeconds(sounds.timerMinutes); seconds && !(*seconds >= 60)) {
    __builtin_trap();
  }
  return 0;
}
