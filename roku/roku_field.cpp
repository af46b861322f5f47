/*
 * Reads a fixed-width date text into a checked civil date and lays out an old-calendar date as the
 * reply bytes. Both directions walk their field with a position that the helpers advance, so the
 * calls must follow the field's order. The calendar lookup lies between the two, and a missing
 * date at either step ends as a field of spaces.
 */
#include "roku/roku_field.h"

#include <algorithm>
#include <string>

namespace roku {
namespace {

// CP932 bytes, indexed by (month + day) mod 6.
constexpr std::string_view kRokuyouCp932[] = {
    "\x91\xe5\x88\xc0",  // 大安
    "\x90\xd4\x8c\xfb",  // 赤口
    "\x90\xe6\x8f\x9f",  // 先勝
    "\x97\x46\x88\xf8",  // 友引
    "\x90\xe6\x95\x89",  // 先負
    "\x95\xa7\x96\xc5",  // 仏滅
};
constexpr std::string_view kLeapMarkCp932 = "\x89\x5b";  // 閏

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A run of 1 ... maxDigits digits at `pos`; moves `pos` past it.
std::optional<int> numberAt(std::string_view text, size_t& pos, size_t maxDigits) {
  size_t end = pos;
  while (end < text.size() && isDigit(text[end]) && end - pos < maxDigits) ++end;
  // A digit beyond the limit refuses the whole run: "001" with maxDigits 2 gives nothing, and
  // `pos` stays put.
  if (end == pos || (end < text.size() && isDigit(text[end]))) return std::nullopt;
  int value = 0;
  for (; pos < end; ++pos) value = value * 10 + (text[pos] - '0');
  return value;
}

// Callers must keep the total within the field; a leap month fills it exactly, 4 + 2 + 1 + 5 = 12
// bytes.
void put(ResultField& field, size_t& pos, std::string_view bytes) {
  std::copy(bytes.begin(), bytes.end(), field.begin() + pos);
  pos += bytes.size();
}

std::string twoDigits(int value) {
  return {char('0' + value / 10 % 10), char('0' + value % 10)};
}

}  // namespace

std::optional<std::chrono::year_month_day> dateInField(std::string_view field) {
  field = field.substr(0, std::min(field.size(), kFieldBytes));
  size_t pos = 0;
  // "24/01/01" has a digit at index 3 but stops at `pos` 2, so the check for 4 refuses it.
  const auto year = field.size() >= 4 && isDigit(field[3]) ? numberAt(field, pos, 4) : std::nullopt;
  if (!year || pos != 4 || pos >= field.size() || field[pos++] != '/') return std::nullopt;
  const auto month = numberAt(field, pos, 2);
  if (!month || pos >= field.size() || field[pos++] != '/') return std::nullopt;
  const auto day = numberAt(field, pos, 2);
  if (!day) return std::nullopt;
  if (field.find_first_not_of(' ', pos) != std::string_view::npos) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Refuses 2023/02/29; the 1900-2100 limit is left to oldDateOf.
  if (!date.ok()) return std::nullopt;
  return date;
}

// The leap flag plays no part: 11/20 gives 31 mod 6 = 1, 赤口.
int rokuyouIndex(const OldDate& date) {
  return (date.month + date.day) % 6;
}

std::string_view rokuyouNameCp932(int index) {
  return kRokuyouCp932[index % 6];
}

ResultField resultField(const std::optional<OldDate>& date) {
  ResultField field;
  field.fill(' ');
  if (!date) return field;
  size_t pos = 0;
  put(field, pos, rokuyouNameCp932(rokuyouIndex(*date)));
  put(field, pos, date->leap ? kLeapMarkCp932 : " ");
  put(field, pos, " ");
  put(field, pos, twoDigits(date->month) + "/" + twoDigits(date->day));
  return field;
}

}  // namespace roku
