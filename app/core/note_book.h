// The five notes of the selected date, without a screen: their texts, the
// files they come from, which of them the user changed, and writing them
// back. The main window shows the texts in its panes and hands every change
// of a pane back here.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/note_files.h"
#include "base/dates.h"
#include "base/files.h"

namespace app::core {

class NoteBook {
 public:
  // `folder`: the current holder's folder with its trailing separator, read
  // at each use, so switching the holder switches every note.
  explicit NoteBook(const std::u16string& folder) : folder_(folder) {}

  const base::Date& date() const { return date_; }
  // Selects another date; the texts stay until they are cleared.
  void setDate(const base::Date& date) { date_ = date; }

  // The note file of a pane for the selected date, or for another date.
  std::u16string filePath(Pane pane) const { return filePath(pane, date_); }
  std::u16string filePath(Pane pane, const base::Date& date) const;

  const std::u16string& text(Pane pane) const { return texts_[paneIndex(pane)]; }
  // The pane's text after the user or a command changed it; marks the pane
  // changed when the text differs from what it holds.
  void edit(Pane pane, std::u16string text);
  bool changed(Pane pane) const { return changed_[paneIndex(pane)]; }
  bool anyChanged() const;

  // Empties every note and clears every mark.
  void clear();
  // Empties one note and clears its mark.
  void clear(Pane pane);
  // Loads the note from its file (a missing file is an empty note) unless
  // the pane holds text or is marked changed: a pane that holds text is never
  // overwritten. True when it loaded; loading clears the mark and remembers
  // the file's size and write time.
  bool load(Pane pane);
  void loadAll();
  // True when the pane's file exists but could not be read at its last load:
  // the pane shows nothing of it, and no save writes over it.
  bool unreadable(Pane pane) const { return unreadable_[paneIndex(pane)]; }
  // Loads every note the user has not changed again from its file.
  void reloadUnchanged();

  // True when the pane's file was written elsewhere (another program,
  // another copy of this one) since the note was loaded from it or saved.
  bool changedOnDisk(Pane pane) const;

  // True when one of the five notes of `date` would show text.
  bool hasNoteOn(const base::Date& date) const;

  struct SaveResult {
    std::vector<Pane> saved;    // in pane order
    std::u16string failedPath;  // the first file that could not be written or deleted
  };
  // Saves the changed notes in pane order. A note whose file changed on disk
  // since it was loaded is written or deleted only when
  // `mayOverwriteChangedFile(pane)` says so; otherwise an emptied note whose
  // file exists deletes it, a note whose file exists replaces it only when
  // `mayOverwrite(pane)` says so, and any other note is written, an empty
  // one as a single line end. A declined note stays marked; a failure keeps
  // the text and the mark. A note whose file could not be read is not
  // written: it counts as a failure.
  SaveResult saveChanged(const std::function<bool(Pane)>& mayOverwrite,
                         const std::function<bool(Pane)>& mayOverwriteChangedFile);
  // Writes every changed note without questions or deletions, except those
  // whose file changed on disk or could not be read: they stay marked for a
  // save that asks. A
  // failure keeps the mark, so the next round tries again; false when one
  // failed.
  bool saveChangedQuietly();

 private:
  bool write(Pane pane);
  // Notes the pane's file as it is now, as the version the pane holds.
  void rememberFile(Pane pane);

  // The file a pane's note was loaded from or saved to, as it was then.
  struct LoadedFile {
    std::u16string path;
    std::optional<base::FileStamp> stamp;  // nothing: the file was missing
  };

  const std::u16string& folder_;
  base::Date date_ = base::makeDate(2000, 1, 1);
  std::array<std::u16string, kPanes.size()> texts_;
  std::array<bool, kPanes.size()> changed_{};
  std::array<bool, kPanes.size()> unreadable_{};
  std::array<std::optional<LoadedFile>, kPanes.size()> loadedFiles_;
};

}  // namespace app::core
