// The script editor "スクリプトの作成": one text box for writing a script,
// saved into the script folder (by default as myscript.vbs), with file
// insertion and editing in the external editor.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class ScriptEditorForm : public ui::Form {
 public:
  ScriptEditorForm(ui::Host& host, core::Application& app);

  ui::TextBox scriptText{*this, u"scriptText"};

  void openFile();
  void saveAs();
  void overwriteSave();
  void insertFile();
  void editExternally();
  // Offers unsaved text for saving into myscript.vbs, then closes; stays
  // open when that file cannot be written, so that the text is not lost.
  void closeAfterAsking();
  bool closeRequested() override;

  bool unsaved() const { return unsaved_; }
  const std::u16string& fileName() const { return fileName_; }

 private:
  void layout();
  void buildMenu();
  // Writes the text and CR LF; false (after the message) when it failed.
  bool writeTo(const std::u16string& path);
  // Asks about unsaved text; false when the window must stay open.
  bool mayClose();
  std::u16string defaultScript() const;

  core::Application& app_;
  bool unsaved_ = false;
  std::u16string fileName_;
};

}  // namespace app::tools
