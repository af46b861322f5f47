// "名前を付けて保存" (F2) and "上書き保存" (Ctrl+F2) of a window built around one
// text box: the text is written to a file, with a CR LF after it when it does
// not end with one already; the file of
// the last save is the target of an overwrite save.
#pragma once

#include <functional>
#include <string>

#include "app/core/speech.h"
#include "ui/control.h"

namespace app::kit {

class TextFileSaving {
 public:
  // `reportFailure` shows a write that failed; the text then stays changed.
  TextFileSaving(ui::TextBox& box, core::Speech& speech,
                 std::function<void(const std::u16string& path)> reportFailure);

  // The changed mark: the window sets it on every change of the text; a
  // save clears it.
  bool changed = false;
  // The file of the last save; empty before the first.
  const std::u16string& fileName() const { return fileName_; }

  // After a change only: asks for a file (offering the last one) and
  // whether to overwrite it, writes it and speaks "保存しました".
  void saveAs();
  // Writes the file of the last save without asking, else as saveAs.
  void overwriteSave();

 private:
  bool writeTo(const std::u16string& path);

  ui::TextBox& box_;
  core::Speech& speech_;
  std::function<void(const std::u16string& path)> reportFailure_;
  std::u16string fileName_;
};

}  // namespace app::kit
