// The script editor "スクリプトの作成": one text box for writing a script,
// saved into the script folder (by default as myscript.vbs), with file
// insertion and editing in the external editor.
#pragma once

#include <string>

#include "app/core/application.h"
#include "app/kit/text_edit_menu.h"
#include "app/kit/text_file_saving.h"
#include "ui/form.h"

namespace app::tools {

class ScriptEditorForm : public ui::Form {
 public:
  ScriptEditorForm(ui::Host& host, core::Application& app);

  ui::TextBox scriptText{*this, u"scriptText"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& openFile;      // Ctrl+O
    ui::MenuItem& saveAs;        // F2
    ui::MenuItem& save;          // Ctrl+F2
    ui::MenuItem& insertFile;    // Ctrl+I
    ui::MenuItem& externalEdit;  // Ctrl+E
    ui::MenuItem& backToSchedule;
    kit::TextEditMenu edit;  // without select all
  } menu{menuBar()};

  void openFile();
  void insertFile();
  void editExternally();
  // Offers unsaved text for saving into myscript.vbs, then closes; stays
  // open when that file cannot be written, so that the text is not lost.
  void closeAfterAsking();
  bool closeRequested() override;

  bool unsaved() const { return saving_.changed; }
  const std::u16string& fileName() const { return saving_.fileName(); }

 private:
  void layout();
  // Asks about unsaved text; false when the window must stay open.
  bool mayClose();
  std::u16string defaultScript() const;

  core::Application& app_;
  // Save as and overwrite save; the window's file is the one opened or saved
  // last, the dialog offering myscript.vbs before there is one.
  kit::TextFileSaving saving_;
};

}  // namespace app::tools
