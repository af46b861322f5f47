/*
 * Lists the entries born in a given month, in the order of the lines, under a heading that stands
 * alone when nobody matches.
 */
#include "app/lore/birthday_list.h"

#include "base/dates.h"
#include "base/text.h"

namespace app::lore {

std::u16string monthlyBirthdays(const std::vector<std::u16string>& lines, int year, int month) {
  std::u16string text = base::toText(month) + u"月\r\n";
  for (const std::u16string& line : lines) {
    const std::vector<std::u16string> fields = base::split(line, u',');
    if (fields.size() < 2) continue;
    const auto born = base::parseDate(fields[1]);
    if (!born || base::monthOf(*born) != month) continue;
    // The age is the plain difference of the years, whatever the day: born in 1990 and listed for
    // 2024 gives 34.
    text += fields[0] + u"　" + base::yearMonthDayText(*born) + u"（" +
            base::toText(year - base::yearOf(*born)) + u"歳）\r\n";
  }
  return text;
}

}  // namespace app::lore
