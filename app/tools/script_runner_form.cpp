/*
 * Lists the script names found in the script folder and acts on the selected one: starts it, opens
 * it in the external editor or deletes it. The constructor ties the button, the menu entries and
 * the Return key to these actions, and load() fills the list. The actions take their target from
 * the list selection, which selectedPath() turns into a path, and do nothing while the index is
 * below zero.
 */
#include "app/tools/script_runner_form.h"

#include <algorithm>

#include "base/files.h"
#include "platform/shell.h"

namespace app::tools {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

namespace {

// Scripts are named in lower case: "x.VBS" is not one.
bool isScriptName(const std::u16string& name) {
  return name.ends_with(u".vbs") || name.ends_with(u".bat");
}

}  // namespace

// fileMenu must stay declared before the other entries: members are initialized in declaration
// order, and those entries are added to it.
ScriptRunnerForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      externalEdit(
          fileMenu.add(u"externalEdit", u"外部エディタで編集(&h)", ctrl(key::letter('E')))),
      deleteScript(
          fileMenu.add(u"deleteScript", u"スクリプトファイルの削除(&d)", ctrl(key::letter('D')))),
      backToSchedule(fileMenu.add(u"backToSchedule", u"予定表に戻る(&X)")) {}

ScriptRunnerForm::ScriptRunnerForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"ScriptRunnerForm", u"スクリプトを選択して実行"), app_(app) {
  layout();
  menu.externalEdit.onClick = [this] { editSelected(); };
  menu.deleteScript.onClick = [this] { deleteSelected(); };
  menu.backToSchedule.onClick = [this] { close(); };
  closeOnEsc = true;
  scriptList.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.chord() != plain(key::kReturn)) return;
    e.handled = true;
    // The click leads to runSelected(), which gives the focus back to the list after opening a
    // script.
    runButton.focus();
    runButton.click();
  };
  runButton.onClick = [this] { runSelected(); };
}

void ScriptRunnerForm::layout() {
  width = 320;
  height = 260;
  heading.setBounds(8, 8, 304, 16);
  scriptList.setBounds(8, 28, 304, 184);
  runButton.setBounds(232, 222, 80, 28);
}

void ScriptRunnerForm::load() {
  listScripts();
}

void ScriptRunnerForm::listScripts() {
  const std::vector<std::u16string> names = base::fileNamesIn(app_.scriptFolder);
  // Tested before the names are filtered: a folder that holds only other kinds of files gives an
  // empty list without this message.
  if (names.empty()) {
    host().messageBox(u"ファイルが在りません", ui::Buttons::Ok, ui::Icon::None, u"エラー");
    return;
  }
  for (const std::u16string& name : names) {
    if (isScriptName(name)) scriptList.addItem(name);
  }
}

std::u16string ScriptRunnerForm::selectedPath() const {
  // Nothing is put between the two parts, so scriptFolder has to end with a separator.
  return app_.scriptFolder + scriptList.selectedItem();
}

void ScriptRunnerForm::runSelected() {
  if (scriptList.selectedIndex() < 0) return;
  // A script that does not start is not reported.
  (void)app_.openDocument(selectedPath(), app_.appFolder);
  scriptList.focus();
}

void ScriptRunnerForm::editSelected() {
  if (scriptList.selectedIndex() < 0 || app_.externalEditor.empty()) return;
  (void)app_.programs->start(app_.externalEditor + u" " + platform::quotedArgument(selectedPath()),
                             platform::WindowShow::Minimized);
}

void ScriptRunnerForm::deleteSelected() {
  const int index = scriptList.selectedIndex();
  if (index < 0) return;
  if (host().messageBox(u"ファイルを削除しますか", ui::Buttons::YesNo, ui::Icon::None, u"削除") !=
      ui::Answer::Yes) {
    return;
  }
  if (!base::removeFile(selectedPath())) {
    host().messageBox(selectedPath() + u"を削除できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
    return;
  }
  // The list entry goes only after the file is gone, because selectedPath() needs the selection
  // until then and a failed removal must leave the list as it was.
  scriptList.removeItem(static_cast<size_t>(index));
  if (scriptList.count() == 0) return;
  // The entry that moved up into the gap is selected, or the new last one. With three entries,
  // deleting index 0 selects min(0, 1) = 0 and deleting index 2 selects min(2, 1) = 1.
  scriptList.setSelectedIndex(std::min(index, static_cast<int>(scriptList.count()) - 1));
  app_.speech.speak(scriptList.selectedItem());
}

}  // namespace app::tools
