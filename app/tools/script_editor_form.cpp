/*
 * Runs the script editor window: menu commands act on one text box, and a saving helper keeps the
 * file name and the unsaved mark. Every change of the box's text sets that mark, whether typed,
 * opened, inserted or brought back from the external editor. The two ways of closing share one
 * question about unsaved text, and a failed write there keeps the window open.
 */
#include "app/tools/script_editor_form.h"

#include "app/kit/external_editing.h"
#include "app/kit/text_lines.h"
#include "app/main/file_insertion.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/environment.h"

namespace app::tools {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

namespace {

constexpr char16_t kErrorTitle[] = u"エラー";

// TEMP + "temp.tmp", where the external editor works on the text.
std::u16string externalEditFile() {
  // A TEMP that is unset or empty falls back to the application's temporary folder, so the file
  // name does not end up without a folder.
  const auto temp = platform::environmentVariable("TEMP");
  const std::u16string folder =
      temp && !temp->empty() ? core::withTrailingSeparator(*temp) : core::temporaryFolder();
  return folder + u"temp.tmp";
}

}  // namespace

// The members are references, set in the order the struct declares them. fileMenu has to stay
// first because the items after it are added through it.
ScriptEditorForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      openFile(fileMenu.add(u"openFile", u"ファイルを開く(&o)", ctrl(key::letter('O')))),
      saveAs(fileMenu.add(u"saveAs", u"名前を付けて保存(&S)", plain(key::function(2)))),
      save(fileMenu.add(u"save", u"上書き保存(&S)", ctrl(key::function(2)))),
      insertFile(fileMenu.add(u"insertFile", u"ファイルの挿入(&I)", ctrl(key::letter('I')))),
      externalEdit(
          fileMenu.add(u"externalEdit", u"外部エディタで編集(&e)", ctrl(key::letter('E')))),
      backToSchedule(fileMenu.add(u"backToSchedule", u"予定表に戻る(&X)")),
      edit(kit::addTextEditMenu(bar, kit::EditMenuLayout::WithoutSelectAll)) {}

// The saving helper is bound to the text box, which is declared before it and so already exists
// here. The options let it offer myscript.vbs while there is no file name yet.
ScriptEditorForm::ScriptEditorForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"ScriptEditorForm", u"スクリプトの作成"),
      app_(app),
      saving_(scriptText, app.speech,
             [this](const std::u16string&) {
               // Written as this->host() because the bare name means the constructor's parameter,
               // which the lambda does not capture.
               this->host().messageBox(u"ファイルの新規オープンができません", ui::Buttons::Ok,
                                       ui::Icon::Error, kErrorTitle);
             },
             {.firstOffer = [this] { return defaultScript(); },
              .askOnlyOverAnExistingFile = true,
              .unchangedSaveAsForgetsTheFile = true,
              .chosenFileKeptWhenTheWriteFails = true}) {
  layout();
  menu.openFile.onClick = [this] { openFile(); };
  menu.saveAs.onClick = [this] { saving_.saveAs(); };
  menu.save.onClick = [this] { saving_.overwriteSave(); };
  menu.insertFile.onClick = [this] { insertFile(); };
  menu.externalEdit.onClick = [this] { editExternally(); };
  menu.backToSchedule.onClick = [this] { closeAfterAsking(); };
  menu.edit.sendKeysInto(scriptText);
  scriptText.multiLine = true;
  scriptText.scrollBars = true;
  scriptText.onChange = [this] { saving_.changed = true; };
  closeOnEsc = true;
}

void ScriptEditorForm::layout() {
  width = 480;
  height = 360;
  scriptText.setBounds(0, 0, 480, 360);
}

std::u16string ScriptEditorForm::defaultScript() const {
  return app_.scriptFolder + u"myscript.vbs";
}

void ScriptEditorForm::openFile() {
  const auto chosen = host().openFileDialog({});
  if (!chosen) return;
  saving_.setFileName(*chosen);
  // A file that exists but cannot be read is handled like a missing one: a message appears and the
  // text box keeps its contents.
  const auto lines = base::fileExists(*chosen) ? base::readLines(*chosen) : std::nullopt;
  if (!lines) {
    host().messageBox(u"指定された" + *chosen + u"のファイルは見つかりません", ui::Buttons::Ok,
                      ui::Icon::Error, kErrorTitle);
    return;
  }
  scriptText.setText(kit::eachLineWithCrLf(*lines));  // counts as unsaved
}

void ScriptEditorForm::insertFile() {
  main::insertChosenFile(host(), scriptText);
}

void ScriptEditorForm::editExternally() {
  if (app_.externalEditor.empty()) return;
  const auto edited = kit::editInExternalEditor(*this, app_, externalEditFile(), scriptText.text(),
                                                kit::TemporaryFile::Kept);
  // The box is set only when the editor's run gives a text back. Setting it otherwise would mark
  // the text as unsaved for no reason.
  if (edited) scriptText.setText(*edited);
}

// Unchanged text and any answer other than Yes let the window close, the latter dropping the
// changes. After Yes the write decides. It goes to myscript.vbs even when another file was opened,
// so that file keeps its contents.
bool ScriptEditorForm::mayClose() {
  if (!saving_.changed) return true;
  if (host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    return true;
  }
  return saving_.writeTo(defaultScript());
}

void ScriptEditorForm::closeAfterAsking() {
  if (mayClose()) close();
}

// Answers closings that do not come through the menu item, such as Esc. The menu's path asks by
// itself before close(), and the question appears once either way.
bool ScriptEditorForm::closeRequested() {
  return mayClose();
}

}  // namespace app::tools
