// The report window: one total or balance in a text box, read line by line
// with the screen reader, edited, saved to a file or opened in another
// program.
#pragma once

#include <string>

#include "app/core/application.h"
#include "app/kit/text_edit_menu.h"
#include "app/kit/text_file_saving.h"
#include "ui/form.h"

namespace app::accounts {

class ReportForm : public ui::Form {
 public:
  // The window's caption and heading are the report's title.
  ReportForm(ui::Host& host, core::Application& app, const std::u16string& title,
             const std::u16string& text);

  ui::Control* initialFocus() override { return &reportText; }
  // The close box: asks about unsaved text first, as the menu and Esc do.
  bool closeRequested() override { return keepTextBeforeClosing(); }
  void closing() override;

  // Controls in tab order.
  ui::Label heading{*this, u"heading"};
  ui::TextBox reportText{*this, u"reportText"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& saveAs;  // F2
    ui::MenuItem& save;    // Ctrl+F2
    ui::MenuItem& backToAccountBook;
    kit::TextEditMenu edit;
    ui::MenuItem& externalEdit;  // Ctrl+E, in the Edit menu
    ui::MenuItem& readMenu;
    ui::MenuItem& readLinePosition;  // F9
  } menu{menuBar()};

  // F2: asks for a file (after a change only) and whether to overwrite it.
  void saveAs() { saving_.saveAs(); }
  // Ctrl+F2: writes the file chosen before without asking, else as saveAs.
  void overwriteSave() { saving_.overwriteSave(); }
  // Ctrl+E: writes temp.txt in the temporary folder and opens it in the
  // program the system associates with it.
  void openElsewhere();
  // F9: the caret's line and column.
  void speakLinePosition();

  bool changed() const { return saving_.changed; }
  const std::u16string& fileName() const { return saving_.fileName(); }

 private:
  // Asks to save a changed text; false when the user wanted it saved and it
  // was not (the file choice was cancelled or the write failed).
  bool keepTextBeforeClosing();
  // Closes after asking ("家計簿に戻る", Esc).
  void leave();
  void layout();

  core::Application& app_;
  kit::TextFileSaving saving_;  // its changed mark is set by every change of the text
  std::u16string textAtLoad_;    // the box was empty when the window was made
  std::u16string temporaryFile_;
};

}  // namespace app::accounts
