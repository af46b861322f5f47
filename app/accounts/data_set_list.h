// The year files of one side in the account folder ("2024out.dat",
// "2023out.dat" ...), newest first, and which of them is shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/accounts/account_record.h"

namespace app::accounts {

inline constexpr size_t kMaxDataSets = 20;

struct DataSetList {
  std::vector<std::u16string> names;  // file names, descending
  size_t current = 0;                 // index of the shown data set

  const std::u16string& currentName() const { return names[current]; }
  // The first four characters of the shown file name: every file of the side
  // is named from it.
  std::u16string yearPrefix() const { return currentName().substr(0, 4); }
};

// The file name of a side's data set: "2024" + "out" + ".dat".
std::u16string dataSetName(std::u16string_view yearPrefix, AccountSide side);

// Whether a file name has the form "2???out.dat" (or "2???in.dat").
bool isDataSetName(std::u16string_view name, AccountSide side);

// The side's data sets in `folder` (with its trailing separator), newest
// first, at most kMaxDataSets of them; the one named from `yearPrefix` is
// always listed and is the current one.
DataSetList listDataSets(std::u16string_view folder, AccountSide side,
                         std::u16string_view yearPrefix);

}  // namespace app::accounts
