/*
 * Names a year, month and day in the sixty-name cycle by giving each a stem number and a branch
 * number, reduced modulo 10 and 12 to table indexes. sexagenaryNames parses the text and works out
 * the numbers, cycleName looks up the names, and cycleReading adds their kana.
 */
#include "app/lore/sexagenary.h"

#include "app/lore/decimal_text.h"
#include "base/dates.h"

namespace app::lore {
namespace {

// Must keep the order of kHeavenlyStems, since readingOf pairs name and reading by index.
constexpr std::array<std::u16string_view, 10> kStemReadings = {
    u"きのえ",   u"きのと", u"ひのえ", u"ひのと",   u"つちのえ",
    u"つちのと", u"かのえ", u"かのと", u"みずのえ", u"みずのと"};

constexpr std::array<std::u16string_view, 12> kBranchReadings = {
    u"ね",   u"うし",   u"とら", u"う",   u"たつ", u"み",
    u"うま", u"ひつじ", u"さる", u"とり", u"いぬ", u"い"};

template <size_t N>
std::u16string_view readingOf(std::u16string_view name,
                              const std::array<std::u16string_view, N>& names,
                              const std::array<std::u16string_view, N>& readings) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return readings[i];
  }
  return {};
}

std::u16string cycleName(long long stemNumber, long long branchNumber) {
  const auto stem = kHeavenlyStems[floorMod(stemNumber, 10)];
  const auto branch = kEarthlyBranches[floorMod(branchNumber, 12)];
  return std::u16string(stem) + std::u16string(branch) + cycleReading(stem, branch);
}

const base::Date kDayCycleStart = base::makeDate(1900, 1, 1);  // 甲戌

}  // namespace

std::u16string cycleReading(std::u16string_view stem, std::u16string_view branch) {
  std::u16string text = u"（";
  text += readingOf(stem, kHeavenlyStems, kStemReadings);
  text += u" ";
  text += readingOf(branch, kEarthlyBranches, kBranchReadings);
  text += u"）";
  return text;
}

std::u16string sexagenaryNames(std::u16string_view yearText, std::u16string_view monthText,
                               std::u16string_view dayText) {
  const auto year = wholeNumberOf(yearText);
  const auto month = wholeNumberOf(monthText);
  const auto day = wholeNumberOf(dayText);
  const bool monthKnown = year && month && *month >= 1 && *month <= 12;

  std::u16string yearName, monthName, dayName;
  // 2024 gives 2030 and 2032, so stem 0 and branch 4: 甲辰.
  if (year) yearName = cycleName(*year + 6LL, *year + 8LL);
  // Twelve months move the stem on by two, hence twice the year. January 2024 gives 4052 and 2:
  // 丙寅.
  if (monthKnown) monthName = cycleName(*month + 2LL * *year + 3, *month + 1LL);
  if (monthKnown && day && *day >= 1 && *day <= 31) {
    const auto date =
        base::makeDate(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    if (date.ok()) {
      // Day 0 is 甲戌, stem 0 and branch 10, hence the + 10. 1899-12-31 gives n = -1, so index 9 in
      // both tables: 癸酉.
      const long long n = base::daysBetween(kDayCycleStart, date);
      dayName = cycleName(n, n + 10);
    }
  }
  return yearName + u"," + monthName + u"," + dayName;
}

}  // namespace app::lore
