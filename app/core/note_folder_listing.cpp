#include "app/core/note_folder_listing.h"

#include "app/core/note_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::core {

NoteFolderListing::NoteFolderListing(std::u16string_view folder) {
  for (const std::u16string& name : base::fileNamesIn(folder)) {
    lowerCaseNames_.insert(base::asciiLower(name));
  }
}

bool NoteFolderListing::mayHaveNoteOn(const base::Date& date) const {
  for (Pane pane : kPanes) {
    if (lowerCaseNames_.contains(base::asciiLower(noteFileName(pane, date)))) return true;
  }
  return false;
}

}  // namespace app::core
