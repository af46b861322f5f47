// The date of a record for the totals: the entry date as typed, or a
// "2024年5月1日(水)"-like text turned into a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/dates.h"

namespace app::accounts {

// The entry date when the date parser accepts it as it stands; otherwise, when
// it has a year, a month and a day marked by "年", "月" and "日" at plausible
// places, the text before "日" read as a date and written "yyyy/mm/dd";
// otherwise nothing.
std::optional<std::u16string> normalizeRecordDate(std::u16string_view entryDate);

// The date that normalizeRecordDate stands for.
std::optional<base::Date> recordDate(std::u16string_view entryDate);

}  // namespace app::accounts
