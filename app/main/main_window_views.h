// What the main window's commands see of it: each command takes the views it
// works on, not the whole window, so that it can be read (and built) apart.
#pragma once

#include <optional>
#include <string>

#include "app/core/note_files.h"
#include "base/dates.h"
#include "ui/control.h"

namespace app::main {

// The five note panes and the notices box, and which of them had the focus
// last.
class PaneView {
 public:
  virtual ui::TextBox& paneBox(core::Pane pane) = 0;
  // The pane that had the focus last, when the focus is still in a pane.
  virtual std::optional<core::Pane> lastPane() const = 0;
  virtual ui::TextBox& noticesPane() = 0;
  // Whether the notices box had the focus last.
  virtual bool noticesFocusedLast() const = 0;
  // Empties the pane's box while its note keeps its text and its mark: the
  // text is being edited elsewhere and comes back through the box.
  virtual void emptyPaneBoxKeepingNote(core::Pane pane) = 0;
  // The note file the pane shows.
  virtual std::u16string notePath(core::Pane pane) const = 0;
  // After its file was deleted: the pane empty, its note unchanged.
  virtual void emptyPane(core::Pane pane) = 0;
  // Whether the pane's note holds text the user changed and did not save.
  virtual bool paneChanged(core::Pane pane) const = 0;
  // Asks whether to save when a pane is changed, and saves on Yes. False
  // when that save failed.
  virtual bool askToSaveChanges() = 0;

 protected:
  ~PaneView() = default;
};

// The date the window shows, the moves to another and the notices box made
// for it.
class DateView {
 public:
  virtual base::Date selectedDate() const = 0;
  // Moves to the next date on which the note file applies, the focus in
  // `pane` (see MainForm::jumpToNextDateOf).
  virtual void jumpToNextDateOf(const std::u16string& fileName, core::Pane pane) = 0;
  // The next time the calendar gets the focus it reads nothing.
  virtual void skipNextCalendarReading() = 0;
  virtual void composeNoticesBox(const base::Date& date) = 0;
  // Every pane the user has not changed read again from its file, and the
  // notices box composed again.
  virtual void refreshNotesAndNotices() = 0;

 protected:
  ~DateView() = default;
};

}  // namespace app::main
