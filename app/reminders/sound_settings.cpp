/*
 * Converts the reminders' two settings files to structures and back, and checks the texts typed or
 * stored for times. Reading is lenient: a missing or short file gives switches that are off and
 * empty lines. The time and the minutes stay text here, so unusable ones show up only when
 * alarmHourMinute or countdownSeconds returns nothing.
 */
#include "app/reminders/sound_settings.h"

#include <vector>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::reminders {
namespace {

constexpr size_t kSwitchCount = 3;
constexpr size_t kSoundLines = 5;

// Two digits at `at`, or -1.
int twoDigits(std::u16string_view text, size_t at) {
  if (text.size() < at + 2) return -1;
  const char16_t tens = text[at];
  const char16_t ones = text[at + 1];
  if (tens < u'0' || tens > u'9' || ones < u'0' || ones > u'9') return -1;
  return (tens - u'0') * 10 + (ones - u'0');
}

}  // namespace

AlarmSwitches parseAlarmSwitches(std::string_view bytes) {
  const std::vector<int16_t> records = base::int16Records(bytes, kSwitchCount);
  // Records count from 1; a missing one, or a value other than 1, means off.
  auto on = [&](size_t n) { return records.size() >= n && records[n - 1] == 1; };
  return {on(1), on(2), on(3)};
}

SoundSettings parseSoundSettings(std::string_view bytes) {
  std::vector<std::u16string> lines = base::splitLines(base::decodeText(bytes));
  // Pads a short file with empty lines and cuts extra ones, so the five indexes below exist.
  lines.resize(kSoundLines);
  return {lines[0], lines[1], lines[2], lines[3], lines[4]};
}

AlarmSwitches readAlarmSwitches(const std::u16string& path) {
  const auto bytes = base::readBytes(path);
  return bytes ? parseAlarmSwitches(*bytes) : AlarmSwitches{};
}

SoundSettings readSoundSettings(const std::u16string& path) {
  const auto bytes = base::readBytes(path);
  return bytes ? parseSoundSettings(*bytes) : SoundSettings{};
}

bool writeAlarmSwitches(const std::u16string& path, const AlarmSwitches& switches) {
  return base::writeInt16Records(path, {switches.alarm, switches.chime, switches.countdown});
}

bool writeSoundSettings(const std::u16string& path, const SoundSettings& sounds) {
  // Must keep the line order that parseSoundSettings reads.
  return base::writeLines(path, {sounds.alarmFile, sounds.chimeFile, sounds.timerFile,
                                 sounds.alarmTime, sounds.timerMinutes});
}

std::u16string alarmTimeText(int hour, int minute) {
  return base::toText(hour, 2) + u":" + base::toText(minute, 2) + u":00";
}

std::optional<HourMinute> alarmHourMinute(std::u16string_view time) {
  const int hour = twoDigits(time, 0);
  const int minute = twoDigits(time, 3);
  // time[2] is read last: a valid minute proves there are at least five characters. "07:05:00"
  // gives 7 and 5, "7:05" nothing; the seconds are ignored.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || time[2] != u':') return std::nullopt;
  return HourMinute{hour, minute};
}

std::optional<double> countdownSeconds(std::u16string_view minutes) {
  const auto number = base::parseNumber(minutes);
  // The whole part decides: "1.5" gives 90 seconds, "0.5" nothing.
  if (!number || !(base::integerPart(*number) >= 1)) return std::nullopt;
  return *number * 60;
}

}  // namespace app::reminders
