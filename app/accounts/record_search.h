// Finding records by a keyword, forwards or backwards from the shown one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "app/accounts/account_record.h"

namespace app::accounts {

enum class SearchDirection { Forward, Backward };

// The field a keyword is looked for in: 1 品名, 2 カテゴリ, 3 日付, 4 金額
// (written as a plain integer); nothing: any of the four.
using SearchField = std::optional<int>;

// The number of the first record after `from` (backwards: before it) whose
// field contains the keyword, characters compared exactly; nothing when no
// record up to the last (the first) does. The search does not wrap around.
std::optional<size_t> findRecord(const RecordTable& records, size_t from, SearchDirection direction,
                                 std::u16string_view keyword, SearchField field);

}  // namespace app::accounts
