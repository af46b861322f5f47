/*
 * Shows stored phrases and lets the user edit, delete or insert one. load() fills the title list
 * and fileNames_ in the same order, and a row number is the only link between them. The buttons
 * find their file through actedOnFile, which falls back to the first phrase while nothing is
 * selected. Insertion takes the phrase from disk and hands it to the last used pane of the main
 * window.
 */
#include "app/tools/phrase_list_form.h"

#include "app/kit/settings_messages.h"
#include "app/tools/focus_speech.h"
#include "app/tools/phrase_files.h"
#include "base/files.h"

namespace app::tools {

PhraseListForm::PhraseListForm(ui::Host& host, core::Application& app, main::PaneView& main)
    : ui::Form(host, u"PhraseListForm", u"定型文"),
      app_(app),
      main_(main),
      folder_(app.phraseFolder()) {
  layout();
  bodyBox.multiLine = true;
  bodyBox.scrollBars = true;
  cancelButton.isCancel = true;
  titleList.onGotFocus = [this] {
    app_.speech.speak(controlSpeech(listLabel.text(), titleList.selectedItem()));
  };
  titleList.onChange = [this] {
    // Index -1 is passed over: it means no selection and cannot index fileNames_. Clearing the
    // selection therefore leaves the body to be set by the caller.
    if (titleList.selectedIndex() >= 0) showBody(static_cast<size_t>(titleList.selectedIndex()));
  };
  bodyBox.onGotFocus = [this] { app_.speech.speak(bodyLabel.text() + u"の\r\n文字入力"); };
  saveEditButton.onClick = [this] { saveEdits(); };
  deleteButton.onClick = [this] { deletePhrase(); };
  insertButton.onClick = [this] { insertPhrase(); };
  cancelButton.onClick = [this] { close(); };
}

void PhraseListForm::layout() {
  width = 400;
  height = 320;
  listLabel.setBounds(8, 8, 384, 16);
  titleList.setBounds(8, 26, 384, 96);
  bodyLabel.setBounds(8, 130, 384, 16);
  bodyBox.setBounds(8, 148, 384, 124);
  saveEditButton.setBounds(48, 284, 80, 28);
  deleteButton.setBounds(136, 284, 80, 28);
  insertButton.setBounds(224, 284, 80, 28);
  cancelButton.setBounds(312, 284, 80, 28);
}

void PhraseListForm::load() {
  (void)base::makeFolder(folder_);
  fileNames_ = phraseFileNames(folder_);
  if (fileNames_.empty()) {
    host().messageBox(u"ファイルが在りません", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    // Leaves the window open with nothing listed; the buttons then do nothing because actedOnFile
    // returns no file.
    return;
  }
  for (const auto& name : fileNames_) titleList.addItem(phraseTitle(name));
  showBody(0);
}

void PhraseListForm::showBody(size_t index) {
  // The index must be below fileNames_.size(), which is not checked here. A file that cannot be
  // read shows an empty body.
  bodyBox.setText(readPhrase(folder_ + fileNames_[index]).value_or(u""));
}

std::optional<std::u16string> PhraseListForm::actedOnFile() const {
  if (fileNames_.empty()) return std::nullopt;
  const int selected = titleList.selectedIndex();
  // Row 0 stands in for no selection because its body is the one shown at opening and after a
  // deletion.
  return folder_ + fileNames_[selected >= 0 ? static_cast<size_t>(selected) : 0];
}

void PhraseListForm::saveEdits() {
  const auto file = actedOnFile();
  // The box is not reloaded, so the CR LF that writing adds shows only when the row is read again.
  if (file && !writePhrase(*file, bodyBox.text())) kit::reportNotStored(host(), *file);
}

void PhraseListForm::deletePhrase() {
  const auto file = actedOnFile();
  // A file already gone ends this before the question, and its row stays listed.
  if (!file || !base::fileExists(*file)) return;
  if (host().messageBox(u"この定型文を削除しますか", ui::Buttons::YesNo, ui::Icon::None,
                        u"定型文の削除") != ui::Answer::Yes) {
    return;
  }
  // On failure the row and its name are both kept, so the list still matches the folder.
  if (!base::removeFile(*file)) {
    host().messageBox(*file + u"を削除できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
    return;
  }
  // Repeats the choice made by actedOnFile: -1 becomes 0, the row whose file was just removed.
  const size_t index = static_cast<size_t>(std::max(titleList.selectedIndex(), 0));
  titleList.removeItem(index);
  // Keeps rows and names in step: after row 0 of three goes, row 1 is the former third in both.
  fileNames_.erase(fileNames_.begin() + static_cast<std::ptrdiff_t>(index));
  // As at opening: nothing selected and the first phrase shown.
  titleList.setSelectedIndex(-1);
  if (fileNames_.empty()) {
    bodyBox.setText(u"");
  } else {
    // Called directly because the change handler ignores -1.
    showBody(0);
  }
}

void PhraseListForm::insertPhrase() {
  const auto file = actedOnFile();
  if (!file || !base::fileExists(*file)) return;
  // The file, not the body box: edits not saved are not inserted.
  const auto phrase = readPhrase(*file);
  const auto pane = main_.lastPane();
  // Without a readable phrase or a pane to take it, the window stays open.
  if (!phrase || !pane) return;
  main_.paneBox(*pane).replaceSelection(*phrase);
  close();
}

}  // namespace app::tools
