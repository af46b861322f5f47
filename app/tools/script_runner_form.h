// The script runner "スクリプトを選択して実行": lists the .vbs and .bat
// files of the script folder and runs the chosen one through the system's
// "open", edits it in the external editor or deletes it.
#pragma once

#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app::tools {

class ScriptRunnerForm : public ui::Form {
 public:
  ScriptRunnerForm(ui::Host& host, core::Application& app);

  void load() override;

  ui::Label heading{*this, u"heading", u"スクリプトを選択して実行"};
  ui::ListBox scriptList{*this, u"scriptList"};
  ui::Button runButton{*this, u"runButton", u"実行"};

  struct Menu {
    explicit Menu(ui::MenuItem& bar);
    ui::MenuItem& fileMenu;
    ui::MenuItem& externalEdit;  // Ctrl+E
    ui::MenuItem& deleteScript;  // Ctrl+D
    ui::MenuItem& backToSchedule;
  } menu{menuBar()};

  void runSelected();
  void editSelected();
  void deleteSelected();

 private:
  void layout();
  void listScripts();
  std::u16string selectedPath() const;

  core::Application& app_;
};

}  // namespace app::tools
