#include "app/core/note_folder_listing.h"

#include <chrono>

#include "app/core/note_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::core {

namespace {

// A folder's time of writing moves in steps of up to two seconds (FAT), so a
// change within a step of the listing may leave it as it was.
constexpr auto kWriteTimeStep = std::chrono::seconds(3);
// Some file systems (FAT) leave a folder's time of writing as it was when a
// file is added, so the names are kept only for the presses of one quick
// run through the dates, never longer.
constexpr auto kKeepFor = std::chrono::seconds(2);

std::optional<std::filesystem::file_time_type> writeTime(std::u16string_view folder) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(base::toPath(folder), error);
  if (error) return std::nullopt;
  return time;
}

}  // namespace

void NoteFolderListing::refresh(std::u16string_view folder) {
  const auto before = writeTime(folder);
  const auto now = std::chrono::steady_clock::now();
  if (before && listedWriteTime_ == before && folder_ == folder && now - listedAtSteady_ < kKeepFor) {
    return;
  }
  listedAtSteady_ = now;
  const auto listedAt = std::filesystem::file_time_type::clock::now();
  lowerCaseNames_.clear();
  for (const std::u16string& name : base::fileNamesIn(folder)) {
    lowerCaseNames_.insert(base::asciiLower(name));
  }
  folder_ = folder;
  listedWriteTime_.reset();
  if (before && writeTime(folder) == before && *before + kWriteTimeStep < listedAt) {
    listedWriteTime_ = before;
  }
}

bool NoteFolderListing::mayHaveNoteOn(const base::Date& date) const {
  for (Pane pane : kPanes) {
    if (lowerCaseNames_.contains(base::asciiLower(noteFileName(pane, date)))) return true;
  }
  return false;
}

}  // namespace app::core
