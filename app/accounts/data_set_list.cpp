/*
 * Builds the list of one side's year files from a folder scan. The shown file is entered first,
 * whether or not it exists, then the matching files are added, sorted in descending order and cut
 * to the limit without losing the shown one.
 */
#include "app/accounts/data_set_list.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

std::u16string dataSetName(std::u16string_view yearPrefix, AccountSide side) {
  std::u16string name(yearPrefix);
  name += sideFileWord(side);
  name += u".dat";
  return name;
}

bool isDataSetName(std::u16string_view name, AccountSide side) {
  const std::u16string suffix = std::u16string(sideFileWord(side)) + u".dat";
  // The length test comes first, so name[0] exists when it is read. The three characters after the
  // 2 may be anything.
  return name.size() == 4 + suffix.size() && name[0] == u'2' && base::endsWith(name, suffix);
}

DataSetList listDataSets(std::u16string_view folder, AccountSide side,
                         std::u16string_view yearPrefix) {
  const std::u16string shown = dataSetName(yearPrefix, side);
  DataSetList list;
  list.names.push_back(shown);
  std::error_code ec;
  // A folder that cannot be read just ends the scan; the names gathered so far stay, at least the
  // shown one.
  for (std::filesystem::directory_iterator it(base::toPath(folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::u16string name = base::fromPath(it->path().filename());
    if (name != shown && isDataSetName(name, side)) list.names.push_back(std::move(name));
  }
  std::sort(list.names.begin(), list.names.end(), std::greater<>());
  if (list.names.size() > kMaxDataSets) {
    // Only the newest fit; the shown one keeps its place among them.
    auto kept = std::find(list.names.begin(), list.names.end(), shown);
    if (kept - list.names.begin() >= static_cast<std::ptrdiff_t>(kMaxDataSets)) {
      // With the shown name at index 22, this moves it to index 19 and shifts 19 to 21 back by
      // one, so the cut below spares it. The order stays descending.
      std::rotate(list.names.begin() + kMaxDataSets - 1, kept, kept + 1);
    }
    list.names.resize(kMaxDataSets);
  }
  list.current = static_cast<size_t>(std::find(list.names.begin(), list.names.end(), shown) -
                                     list.names.begin());
  return list;
}

}  // namespace app::accounts
