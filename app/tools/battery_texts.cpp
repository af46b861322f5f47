/*
 * Turns raw power readings into the window's field texts, and a settings line into a check period
 * in minutes. The functions keep no state and do not depend on each other's order. An unknown
 * reading is a text of its own, 不明, while an empty optional tells the caller to keep what the
 * field already shows.
 */
#include "app/tools/battery_texts.h"

#include "base/numbers.h"
#include "base/text.h"

namespace app::tools {
namespace {

constexpr int kNoReading = 255;
constexpr long kNoLifetime = -1;
// A period a minute counter can reach in any run (about 19 years).
constexpr double kLongestCheckMinutes = 10'000'000;

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// "3", "3 minutes", "+3", ".5": a digit, or a sign or point before one.
bool startsWithNumber(std::u16string_view text) {
  // Only the start is examined, so "-5" passes here and is turned down later by the range check in
  // checkPeriodMinutes.
  if (text.empty()) return false;
  if (isDigit(text[0])) return true;
  const bool lead = text[0] == u'+' || text[0] == u'-' || text[0] == u'.';
  return lead && text.size() > 1 &&
         (isDigit(text[1]) || (text[1] == u'.' && text.size() > 2 && isDigit(text[2])));
}

std::u16string number(long value) {
  return base::toText(static_cast<int64_t>(value));
}

}  // namespace

int checkPeriodMinutes(const std::optional<std::u16string>& firstLine) {
  if (!firstLine) return kDefaultCheckMinutes;
  const std::u16string_view line = *firstLine;
  // Without a "=", find gives npos and substr takes the whole line. Digits are normalized before
  // the test below because isDigit knows only the ASCII ones.
  const std::u16string text = base::normalizeDigits(base::trim(line.substr(0, line.find(u'='))));
  if (!startsWithNumber(text)) return kDefaultCheckMinutes;
  const double minutes = base::integerPart(base::leadingNumber(text));
  // The range is checked while the value is still a double, since converting one that an int
  // cannot hold is undefined. "0.5" has the integer part 0 and so gives the default.
  if (minutes < 1 || minutes > kLongestCheckMinutes) return kDefaultCheckMinutes;
  return static_cast<int>(minutes);
}

std::optional<std::u16string> acLineText(int value) {
  switch (value) {
    case 0:
      return u"オフ";
    case 1:
      return u"オン";
    case kNoReading:
      return kUnknownReading;
    default:
      return std::nullopt;
  }
}

std::u16string fullLifetimeText(long seconds) {
  return seconds == kNoLifetime ? kUnknownReading : number(seconds) + u" 秒";
}

std::u16string chargeText(int percent) {
  return percent == kNoReading ? kUnknownReading : number(percent) + u" %";
}

std::u16string remainingLifetimeText(long seconds) {
  if (seconds == kNoLifetime) return kUnknownReading;
  std::u16string text;
  // Units that come to zero are left out: 5430 gives 1 hour with 1830 left, then 30 minutes with
  // 30 left, then 30 seconds, while 3600 gives the hour alone. Zero seconds gives an empty text.
  if (seconds >= 3600) {
    text += number(seconds / 3600) + u"時間";
    seconds %= 3600;
  }
  if (seconds >= 60) {
    text += number(seconds / 60) + u"分";
    seconds %= 60;
  }
  if (seconds > 0) text += number(seconds) + u"秒";
  return text;
}

std::optional<std::u16string> batteryStateText(int value) {
  switch (value) {
    case 1:
      return u"十分";
    case 2:
      return u"少なめ";
    case 4:
      return u"充電が必要";
    case 8:
      return u"充電中";
    case 128:
      return u"なし";
    case kNoReading:
      return kUnknownReading;
    default:
      return std::nullopt;
  }
}

}  // namespace app::tools
