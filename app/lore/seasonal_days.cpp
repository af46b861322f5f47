#include "app/lore/seasonal_days.h"

#include <cmath>

#include "app/lore/decimal_text.h"
#include "base/dates.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::lore {
namespace {

// Rows counted in days from 立春 (day 1): 八十八夜, 二百十日, 二百二十日.
bool countsFromRisshun(int row) {
  return row == 12 || row == 24 || row == 26;
}

bool selects(std::u16string_view filter, const SeasonalRow& row) {
  if (filter == u"a") return true;
  if (filter == u"s" || filter == u"z") return filter == row.kind;
  return filter == row.month;
}

double numberOf(std::u16string_view cell) {
  return base::parseNumber(cell).value_or(0.0);
}

}  // namespace

std::u16string seasonalDayLine(std::u16string_view yearText, std::u16string_view filter, int row) {
  if (row < 0 || row >= static_cast<int>(kSeasonalTable.size())) return {};
  const SeasonalRow& cells = kSeasonalTable[row];
  const auto year = wholeNumberOf(yearText);
  if (!year || *year < 1 || *year > 9999 || !selects(filter, cells)) return {};

  const int month = static_cast<int>(numberOf(cells.month));
  const double b = numberOf(cells.baseDay);
  const double r = numberOf(cells.yearlyRate);
  const double c = numberOf(cells.correction);
  const bool fromRisshun = countsFromRisshun(row);

  const double d = (month <= 2 || fromRisshun) ? *year - 1 - 1900 : *year - 1900;
  const int v = static_cast<int>(std::floor(b + r * d - std::floor(d / 4) + c));

  // Day v of the row's month; dates that run past the month's end (only in
  // years far outside the table's use) roll into the next month.
  const base::Date date = fromRisshun ? base::addDays(base::makeDate(*year, 2, 1), v - 2)
                                      : base::addDays(base::makeDate(*year, month, 1), v - 1);
  return std::u16string(cells.name) + u"（" + std::u16string(cells.reading) + u"） " +
         base::yearMonthDayText(date);
}

}  // namespace app::lore
