// The household account book's records: the two sides of the book and one
// money entry. A side's records are kept in file order, numbered from 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app::accounts {

// The two sides, in this order everywhere (list positions, menus).
enum class AccountSide { Expense = 0, Income = 1 };
inline constexpr std::array<AccountSide, 2> kSides = {AccountSide::Expense, AccountSide::Income};

inline std::u16string_view sideCaption(AccountSide side) {
  return side == AccountSide::Expense ? u"支出" : u"収入";
}
// The word in the side's file names ("2024out.dat", "2024in.dat").
inline std::u16string_view sideFileWord(AccountSide side) {
  return side == AccountSide::Expense ? u"out" : u"in";
}
inline AccountSide otherSide(AccountSide side) {
  return side == AccountSide::Expense ? AccountSide::Income : AccountSide::Expense;
}
inline size_t sideIndex(AccountSide side) {
  return static_cast<size_t>(side);
}

struct AccountRecord {
  std::u16string itemName;   // 品名
  std::u16string category;   // カテゴリ
  std::u16string entryDate;  // 日付, kept exactly as typed or imported
  int32_t amount = 0;        // 金額
  bool operator==(const AccountRecord&) const = default;
};

// One side's records in file order; record n is element n - 1.
using RecordTable = std::vector<AccountRecord>;

// A side takes at most this many records; a file holding more is read whole
// so that nothing is lost, but no record is added to it.
inline constexpr size_t kMaxRecords = 32000;

}  // namespace app::accounts
