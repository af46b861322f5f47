#include "app/accounts/record_date.h"

namespace app::accounts {
namespace {

// Position from 1 of the first `c`, 0 when absent.
size_t positionOf(std::u16string_view text, char16_t c) {
  const size_t i = text.find(c);
  return i == std::u16string_view::npos ? 0 : i + 1;
}

// The marked form: a year before "年" (position 3 or later), a month before
// "月" (5 or later), a day before "日" (7 or later); anything after "日" is
// dropped.
std::optional<base::Date> markedDate(std::u16string_view text) {
  const size_t dayMark = positionOf(text, u'日');
  if (dayMark < 7 || positionOf(text, u'年') < 3 || positionOf(text, u'月') < 5) {
    return std::nullopt;
  }
  std::u16string slashed(text.substr(0, dayMark - 1));
  for (auto& c : slashed) {
    if (c == u'年' || c == u'月') c = u'/';
  }
  return base::parseDate(slashed);
}

}  // namespace

std::optional<std::u16string> normalizeRecordDate(std::u16string_view entryDate) {
  if (base::parseDate(entryDate)) return std::u16string(entryDate);
  if (auto date = markedDate(entryDate)) return base::formatSlashed(*date);
  return std::nullopt;
}

std::optional<base::Date> recordDate(std::u16string_view entryDate) {
  if (auto date = base::parseDate(entryDate)) return date;
  return markedDate(entryDate);
}

}  // namespace app::accounts
