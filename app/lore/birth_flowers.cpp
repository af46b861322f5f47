/*
 * Parses the three files into tables indexed by month and day, and answers lookups with texts
 * ready to show. read hands each file it could load to the matching add method. Numbers from a
 * file are checked before they become an index, and the lookups check their arguments too,
 * returning an empty text when out of range.
 */
#include "app/lore/birth_flowers.h"

#include <optional>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::lore {
namespace {

constexpr size_t kMonthLinesShown = 4;

// The integer part of a field's value when it lies in first ... last.
std::optional<size_t> numberIn(const std::vector<std::u16string>& fields, size_t i, int first,
                               int last) {
  if (i >= fields.size()) return std::nullopt;
  const double value = base::integerPart(base::leadingNumber(fields[i]));
  // The negated form also refuses NaN, for which every comparison is false. With the range 1 to
  // 12, "3.7" gives 3, while "0.5" gives 0 and is refused.
  if (!(value >= first && value <= last)) return std::nullopt;
  return static_cast<size_t>(value);
}

// A line that is too short reads as if its missing fields were empty.
std::u16string field(const std::vector<std::u16string>& fields, size_t i) {
  return i < fields.size() ? fields[i] : std::u16string();
}

// Two texts, each followed by CR LF.
std::u16string twoLines(const std::vector<std::u16string>& fields, size_t first) {
  // Both line ends are added even when texts are missing: "3,5,A" yields "A", CR LF, CR LF. A day
  // that no line names keeps a wholly empty text instead.
  return field(fields, first) + u"\r\n" + field(fields, first + 1) + u"\r\n";
}

bool isMonth(int month) {
  return month >= 1 && month <= 12;
}

}  // namespace

BirthFlowers BirthFlowers::read(std::u16string_view bflowerPath, std::u16string_view mflowerPath,
                                std::u16string_view bstonePath) {
  BirthFlowers flowers;
  if (const auto lines = base::readLines(bflowerPath)) flowers.addDayFlowers(*lines);
  if (const auto lines = base::readLines(mflowerPath)) flowers.addMonthFlowers(*lines);
  if (const auto lines = base::readLines(bstonePath)) flowers.addBirthStones(*lines);
  return flowers;
}

void BirthFlowers::addDayFlowers(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    const auto fields = base::split(line, u',');
    const auto month = numberIn(fields, 0, 1, 12);
    const auto day = numberIn(fields, 1, 1, 31);
    if (month && day) days_[*month][*day] = twoLines(fields, 2);
  }
}

void BirthFlowers::addMonthFlowers(const std::vector<std::u16string>& lines) {
  // The limit is on the lines held, not on those of one call, so a second call can only fill
  // places the first left free. Blank lines take a place too.
  for (size_t i = 0; i < lines.size() && monthLines_.size() < kMonthLinesShown; ++i) {
    monthLines_.push_back(base::split(lines[i], u','));
  }
}

void BirthFlowers::addBirthStones(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    const auto fields = base::split(line, u',');
    if (const auto month = numberIn(fields, 0, 1, 12)) stones_[*month] = twoLines(fields, 1);
  }
}

std::u16string BirthFlowers::dayText(int month, int day) const {
  // The tables have 13 and 32 places, so month 12 and day 31 index directly and place 0 stays
  // unused. A date such as 31 February passes and gives an empty text unless a line names it.
  if (!isMonth(month) || day < 1 || day > 31) return {};
  return days_[static_cast<size_t>(month)][static_cast<size_t>(day)];
}

std::u16string BirthFlowers::monthText(int month) const {
  if (!isMonth(month)) return {};
  const auto m = static_cast<size_t>(month);
  std::u16string text;
  for (size_t i = 0; i < monthLines_.size(); ++i) {
    if (i > 0) text += field(monthLines_[i], 0) + u"\r\n";
    // Field 0 is the label, so the month's number is the index of its text: April reads field 4.
    text += field(monthLines_[i], m) + u"\r\n";
  }
  return text;
}

std::u16string BirthFlowers::stoneText(int month) const {
  return isMonth(month) ? stones_[static_cast<size_t>(month)] : std::u16string();
}

}  // namespace app::lore
