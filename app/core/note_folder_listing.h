// The names of the files in a holder folder, listed once, for a search over
// many dates: a date none of whose five note names is listed has no note, so
// the files are looked at only for the dates that may have one.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "base/dates.h"

namespace app::core {

class NoteFolderListing {
 public:
  explicit NoteFolderListing(std::u16string_view folder);
  // Whether a file of one of the date's note names is in the folder (letter
  // case aside, as Windows sees names).
  bool mayHaveNoteOn(const base::Date& date) const;

 private:
  std::unordered_set<std::u16string> lowerCaseNames_;
};

}  // namespace app::core
