// What the battery window shows for each power value, and how often it
// checks.
#pragma once

#include <optional>
#include <string>

namespace app::tools {

inline constexpr char16_t kUnknownReading[] = u"不明";
inline constexpr int kDefaultCheckMinutes = 10;

// The check period from the first line of kankyo.cfg: the number that starts
// the text before the first "=" (the whole line without one), blanks
// trimmed, its integer part. No line, a line that does not begin with a
// number there, or a period below one minute give the default 10.
int checkPeriodMinutes(const std::optional<std::u16string>& firstLine);

// Each value's field text; nothing when the value leaves the field as it was.
std::optional<std::u16string> acLineText(int value);        // オフ, オン, 不明
std::u16string fullLifetimeText(long seconds);              // "7200 秒", 不明
std::u16string chargeText(int percent);                     // "85 %", 不明
std::u16string remainingLifetimeText(long seconds);         // "1時間30分30秒", 不明
std::optional<std::u16string> batteryStateText(int value);  // 十分 ... 不明

}  // namespace app::tools
