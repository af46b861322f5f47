// The notepad "ちょう簡易メモ帳": a scratch pad that always opens empty. What the
// user keeps when closing is added to the end of memo.txt beside the
// program; the text can also be saved to a file of the user's choice, and a
// text file inserted.
#pragma once

#include <string>

#include "app/core/application.h"
#include "app/kit/text_edit_menu.h"
#include "app/kit/text_file_saving.h"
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

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& saveAs;      // F2
    ui::MenuItem& save;        // Ctrl+F2
    ui::MenuItem& insertFile;  // Ctrl+I
    ui::MenuItem& backToSchedule;
    kit::TextEditMenu edit;
    ui::MenuItem& readMenu;
    ui::MenuItem& readLinePosition;  // F9
  } menu{menuBar()};

  // F2 and Ctrl+F2.
  kit::TextFileSaving saving;
  // Ctrl+I: a text file's lines at the caret.
  void insertFile();
  // F9: the caret's line and column.
  void speakLinePosition();
  // Esc and "予定表に戻る": asks about unsaved text, then closes.
  void leave();

 private:
  void layout();
  // Asks whether to keep changed text and appends it to memo.txt on Yes.
  // False only when that append failed: the window then stays open with the
  // text, so nothing is lost.
  bool keepTextBeforeClosing();

  core::Application& app_;
};

}  // namespace app::tools
