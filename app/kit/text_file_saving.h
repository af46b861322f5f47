// "名前を付けて保存" (F2) and "上書き保存" (Ctrl+F2) of a window built around one
// text box: the text is written to a file, with a CR LF after it when it does
// not end with one already; the file of the last save is the target of an
// overwrite save. Each window says how a failed write is reported.
#pragma once

#include <functional>
#include <string>

#include "app/core/speech.h"
#include "ui/control.h"

namespace app::kit {

// Where a window's saving departs from the plain one.
struct SavingRules {
  // The file the dialog offers before the window has a file; none if empty.
  std::function<std::u16string()> firstOffer;
  // "上書きしますか" only when the chosen file exists (else always).
  bool askOnlyOverAnExistingFile = false;
  // A save as with nothing changed forgets the window's file.
  bool unchangedSaveAsForgetsTheFile = false;
  // The chosen file becomes the window's file even when writing it fails.
  bool chosenFileKeptWhenTheWriteFails = false;
};

class TextFileSaving {
 public:
  // `reportFailure` shows a write that failed; the text then stays changed.
  TextFileSaving(ui::TextBox& box, core::Speech& speech,
                 std::function<void(const std::u16string& path)> reportFailure,
                 SavingRules rules = {});

  // The changed mark: the window sets it on every change of the text; a
  // save clears it.
  bool changed = false;
  // The file of the last save (or the one the window opened); empty before.
  const std::u16string& fileName() const { return fileName_; }
  void setFileName(std::u16string path) { fileName_ = std::move(path); }

  // After a change only: asks for a file (offering the window's file) and
  // whether to overwrite it, writes it and speaks "保存しました".
  void saveAs();
  // Writes the window's file without asking, else as saveAs.
  void overwriteSave();
  // Writes the text to `path` silently, the window's file staying as it is;
  // false once a failure has been reported.
  bool writeTo(const std::u16string& path);

 private:
  bool writeAndSay(const std::u16string& path);

  ui::TextBox& box_;
  core::Speech& speech_;
  std::function<void(const std::u16string& path)> reportFailure_;
  SavingRules rules_;
  std::u16string fileName_;
};

}  // namespace app::kit
