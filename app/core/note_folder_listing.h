// The names of the files in a holder folder, for a search over many dates: a
// date none of whose five note names is listed has no note, so the files are
// looked at only for the dates that may have one. The names are kept between
// searches pressed in quick succession, and listed again when the folder (or
// its time of writing) changes.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/dates.h"

namespace app::core {

class NoteFolderListing {
 public:
  // Lists `folder` unless the names kept are still its names.
  void refresh(std::u16string_view folder);
  // Whether a file of one of the date's note names is in the folder (letter
  // case aside, as Windows sees names).
  bool mayHaveNoteOn(const base::Date& date) const;

 private:
  std::u16string folder_;
  // The folder's time of writing when it was listed; none when the names are
  // not to be kept (the folder changed too shortly before the listing for a
  // later change to show in its time).
  std::optional<std::filesystem::file_time_type> listedWriteTime_;
  std::chrono::steady_clock::time_point listedAtSteady_{};
  std::unordered_set<std::u16string> lowerCaseNames_;
};

}  // namespace app::core
