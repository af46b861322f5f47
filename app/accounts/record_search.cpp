/*
 * Walks the records one by one from a given number towards either end and returns the number of
 * the first match. Numbers count from 1, so record n is records[n - 1] and a forward search from 0
 * begins at the first record.
 */
#include "app/accounts/record_search.h"

#include <algorithm>
#include <string>

#include "base/text.h"

namespace app::accounts {
namespace {

bool contains(std::u16string_view text, std::u16string_view keyword) {
  return text.find(keyword) != std::u16string_view::npos;
}

bool matches(const AccountRecord& record, std::u16string_view keyword, SearchField field) {
  const auto inField = [&](int n) {
    switch (n) {
      case 1:
        return contains(record.itemName, keyword);
      case 2:
        return contains(record.category, keyword);
      case 3:
        return contains(record.entryDate, keyword);
      default:
        // The amount is searched as text, so "85" is found in 850.
        return contains(base::toText(record.amount), keyword);
    }
  };
  if (field) return inField(*field);
  return inField(1) || inField(2) || inField(3) || inField(4);
}

}  // namespace

std::optional<size_t> findRecord(const RecordTable& records, size_t from, SearchDirection direction,
                                 std::u16string_view keyword, SearchField field) {
  if (direction == SearchDirection::Forward) {
    for (size_t n = from + 1; n <= records.size(); ++n) {
      if (matches(records[n - 1], keyword, field)) return n;
    }
  } else {
    // Visits from - 1 down to 1, as n is lowered after the comparison. A start past the end is cut
    // first: 9 with three records becomes 4, so record 3 is looked at first.
    for (size_t n = std::min(from, records.size() + 1); n-- > 1;) {
      if (matches(records[n - 1], keyword, field)) return n;
    }
  }
  return std::nullopt;
}

}  // namespace app::accounts
