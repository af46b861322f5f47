// The notepad "ちょう簡易メモ帳": a scratch pad that always opens empty. What the
// user keeps when closing is added to the end of memo.txt beside the
// program; the text can also be saved to a file of the user's choice, and a
// text file inserted.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class MemoForm : public ui::Form {
 public:
  MemoForm(ui::Host& host, core::Application& app);

  void load() override;
  ui::Control* initialFocus() override { return &memoText; }
  // The close box: asks about unsaved text first.
  bool closeRequested() override { return keepTextBeforeClosing(); }

  ui::TextBox memoText{*this, u"memoText"};

  // F2: after a change, asks for a file and whether to overwrite it.
  void saveAs();
  // Ctrl+F2: writes the file chosen before without asking, else as saveAs.
  void overwriteSave();
  // Ctrl+I: a text file's lines at the caret.
  void insertFile();
  // F9: the caret's line and column.
  void speakLinePosition();
  // Esc and "予定表に戻る": asks about unsaved text, then closes.
  void leave();

  bool changed() const { return changed_; }
  // The file of the last save, the target of an overwrite save.
  const std::u16string& fileName() const { return fileName_; }

 private:
  void buildMenu();
  void layout();
  bool writeTo(const std::u16string& path);
  // Asks whether to keep changed text and appends it to memo.txt on Yes.
  // False only when that append failed: the window then stays open with the
  // text, so nothing is lost.
  bool keepTextBeforeClosing();

  core::Application& app_;
  bool changed_ = false;
  std::u16string fileName_;
};

}  // namespace app::tools
