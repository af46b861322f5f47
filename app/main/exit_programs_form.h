// The window "起動プログラムの指定・編集": the programs a timed start runs
// when it ends the program, one command line a line, kept in prog.dat.
#pragma once

#include "app/core/application.h"
#include "app/kit/text_edit_menu.h"
#include "ui/form.h"

namespace app::main {

class ExitProgramsForm : public ui::Form {
 public:
  ExitProgramsForm(ui::Host& host, core::Application& app);

  void load() override;
  // A close from outside (the close box) offers unsaved lines first.
  bool closeRequested() override { return offerToSave(); }
  void closing() override;
  ui::Control* initialFocus() override { return &programsBox; }

  ui::TextBox programsBox{*this, u"programsBox"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& save;        // F2
    ui::MenuItem& chooseFile;  // F1
    ui::MenuItem& backToSchedule;
    kit::TextEditMenu edit;
    ui::MenuItem& readMenu;
    ui::MenuItem& readLinePosition;  // F9
  } menu{menuBar()};

  bool changed() const { return changed_; }
  // "内容を保存(&S)": prog.dat holds the box's lines, or is removed when the
  // box is empty; `announce` says which. False when the file could not be
  // written or removed (the text and its mark stay).
  bool save(bool announce);
  // "ファイルの参照": a chosen file's path at the caret.
  void insertChosenFile();
  // Esc and "予定表に戻る": closes after offering unsaved lines for saving;
  // a save that failed keeps the window open with its lines.
  void leave();

 private:
  // Asks whether to save unsaved lines and saves them on Yes; false when
  // that save failed. No lets the lines go.
  bool offerToSave();

  core::Application& app_;
  bool changed_ = false;
  bool loading_ = false;
};

}  // namespace app::main
