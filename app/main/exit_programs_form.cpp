/*
 * Edits the lines of prog.dat as one text in a single box. load fills the box and save writes it
 * back; between them changed_ records whether the user has altered anything. Leaving and closing
 * both go through offerToSave, which clears changed_ once the lines are stored or given up, so the
 * question does not come a second time.
 */
#include "app/main/exit_programs_form.h"

#include "app/kit/settings_messages.h"
#include "base/files.h"
#include "base/text.h"
#include "ui/keys.h"

namespace app::main {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

// Members are initialised in the order of their declaration, so fileMenu and readMenu must be
// declared before the items added to them.
ExitProgramsForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      save(fileMenu.add(u"save", u"内容を保存(&S)", plain(function(2)))),
      chooseFile(fileMenu.add(u"chooseFile", u"ファイルの参照", plain(function(1)))),
      backToSchedule(fileMenu.add(u"backToSchedule", u"予定表に戻る(&X)")),
      edit(kit::addTextEditMenu(bar)),
      readMenu(bar.add(u"readMenu", u"読み上げ(&y)")),
      readLinePosition(readMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(function(9)))) {}

ExitProgramsForm::ExitProgramsForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"ExitProgramsForm", u"起動プログラムの指定・編集"), app_(app) {
  width = 520;
  height = 300;
  programsBox.setBounds(0, 0, 520, 300);
  programsBox.multiLine = true;
  programsBox.scrollBars = true;
  programsBox.onChange = [this] {
    if (!loading_) changed_ = true;
  };
  closeOnEsc = true;
  menu.save.onClick = [this] {
    // The form stays open when storing fails, so the typed lines are not lost.
    if (save(true)) close();
  };
  menu.chooseFile.onClick = [this] { insertChosenFile(); };
  menu.backToSchedule.onClick = [this] { leave(); };
  // Select all and the line position do nothing here: the menu shows them
  // as the main window has them.
  menu.edit.sendKeysInto(programsBox);
}

void ExitProgramsForm::load() {
  std::u16string text;
  if (auto lines = base::readLines(app_.appFile(u"prog.dat"))) {
    for (const std::u16string& line : *lines) {
      // Only leading empty lines go: "", "a", "", "b" becomes "a", an empty line and "b". A file
      // that cannot be read gives an empty box.
      if (text.empty() && line.empty()) continue;  // empty lines before the first command
      if (!text.empty()) text += u"\r\n";
      text += line;
    }
  }
  // Setting the text raises onChange, and without this flag a freshly loaded box would count as
  // changed.
  loading_ = true;
  programsBox.setText(text);
  loading_ = false;
  changed_ = false;
}

bool ExitProgramsForm::save(bool announce) {
  const std::u16string path = app_.appFile(u"prog.dat");
  const std::u16string& text = programsBox.text();
  if (!text.empty()) {
    // The line end that load leaves off the last line is put back here.
    if (!base::writeText(path, text + u"\r\n")) {
      kit::reportNotStored(host(), path);
      return false;
    }
    if (announce) app_.speech.speak(u"保存しました");
  } else {
    // An empty box means no file at all, so prog.dat is removed; if it is already absent, that
    // counts as success.
    if (base::fileExists(path) && !base::removeFile(path)) {
      kit::reportNotStored(host(), path);
      return false;
    }
    if (announce) app_.speech.speak(u"設定しました");
  }
  // Reached only after success: a failed write or removal returns earlier and leaves the lines
  // marked as changed.
  changed_ = false;
  return true;
}

void ExitProgramsForm::insertChosenFile() {
  const auto chosen = host().openFileDialog({u"ファイルの参照", u"すべて (*.*)|*.*", u"", u""});
  if (!chosen || chosen->empty()) return;
  // A path with a space stays one program name on the command line.
  const bool quote = chosen->find(u' ') != std::u16string::npos;
  programsBox.replaceSelection(quote ? u"\"" + *chosen + u"\"" : *chosen);
}

bool ExitProgramsForm::offerToSave() {
  if (!changed_) return true;
  if (host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    // Declining gives up the changes, though the text stays in the box. The mark must go, or
    // closing would ask again after leave has already asked.
    changed_ = false;
    return true;
  }
  return save(false);
}

void ExitProgramsForm::leave() {
  // When the user wants to save and storing fails, the form remains open with the lines still
  // marked.
  if (offerToSave()) close();
}

// A close that could not be refused (its owner closing) still offers the
// lines that were not offered yet.
void ExitProgramsForm::closing() {
  (void)offerToSave();
}

}  // namespace app::main
