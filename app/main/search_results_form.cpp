/*
 * Lists the hits and edits the note file of the selected one, which is read only when the edit box
 * gets the focus. loadedFile_ ties the box to the file its text came from and editChanged_ records
 * typing since then. Moving to another hit, choosing and closing go through leaveEditBox(), which
 * offers the save and empties the box. loading_ and filling_ keep the form's own changes to the
 * box and the list from being taken for the user's.
 */
#include "app/main/search_results_form.h"

#include "app/kit/text_lines.h"
#include "app/main/main_form.h"
#include "base/files.h"
#include "base/text.h"

namespace app::main {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

SearchResultsForm::Menu::Menu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      save(fileMenu.add(u"save", u"上書き保存(&S)")),
      remove(fileMenu.add(u"remove", u"削除(&D)")),
      back(fileMenu.add(u"back", u"予定表に戻る(&X)")),
      edit(kit::addTextEditMenu(bar)),
      readMenu(bar.add(u"readMenu", u"読み上げ(&y)")),
      readLinePosition(readMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(function(9)))) {}

SearchResultsForm::SearchResultsForm(ui::Host& host, core::Application& app,
                                     std::vector<core::SearchHit>& hits, std::u16string searchText)
    : ui::Form(host, u"SearchResultsForm", u"検索"),
      app_(app),
      hits_(hits),
      searchText_(std::move(searchText)) {
  width = 480;
  height = 400;
  hitList.setBounds(8, 8, 464, 150);
  hitList.textColor = 0xFF0000;  // the hits in red
  editBox.setBounds(8, 166, 464, 190);
  editBox.multiLine = true;
  editBox.scrollBars = true;
  decideButton.setBounds(392, 364, 80, 28);
  fillList();
  // Text typed with no hit loaded would have no file to go to.
  editBox.setReadOnly(true);

  closeOnEsc = true;
  hitList.onKeyDown = [this](ui::KeyEvent& e) { hitListKeyDown(e); };
  // Keys, the list's type-ahead and clicks all move the selection.
  hitList.onChange = [this] { hitSelected(); };
  decideButton.onClick = [this] { decide(); };
  editBox.onGotFocus = [this] { editBoxGotFocus(); };
  editBox.onChange = [this] {
    if (!loading_) editChanged_ = true;
  };
  editBox.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.chord() == plain(function(9))) {
      e.handled = true;
      speakLinePosition();
    }
  };
  menu.save.onClick = [this] { saveHit(); };
  menu.remove.onClick = [this] { removeHit(); };
  menu.back.onClick = [this] { closeWindow(); };
  menu.edit.selectAll->onClick = [this] {
    // Select all serves the text box that has the focus; with the list focused the cast gives null
    // and nothing happens.
    if (auto* box = dynamic_cast<ui::TextBox*>(focused())) box->setSelection(0, box->text().size());
  };
  menu.edit.sendKeysInto(editBox);
  menu.readLinePosition.onClick = [this] {
    if (editBox.hasFocus()) speakLinePosition();
  };
}

// Rewrites the whole list because each line carries its position: once hit 2 is deleted, the
// former hit 3 must read 2.
void SearchResultsForm::fillList() {
  // Selecting an entry runs hitSelected(); unguarded, it could ask about or empty a box that
  // removeHit() means to keep.
  filling_ = true;
  hitList.clear();
  for (size_t i = 0; i < hits_.size(); ++i) hitList.addItem(core::hitListLine(i + 1, hits_[i]));
  if (!hits_.empty()) hitList.setSelectedIndex(0);
  filling_ = false;
}

std::u16string SearchResultsForm::hitPath() const {
  const int index = hitList.selectedIndex();
  if (index < 0 || static_cast<size_t>(index) >= hits_.size()) return {};
  return app_.holderFolder + hits_[static_cast<size_t>(index)].fileName;
}

// Differs from hitPath() when a click has moved the selection but the old text could not be saved.
std::u16string SearchResultsForm::loadedPath() const {
  return loadedFile_ ? app_.holderFolder + *loadedFile_ : std::u16string();
}

// Drops the text without asking. The box stays read-only until a hit is loaded again.
void SearchResultsForm::emptyEditBox() {
  loading_ = true;
  editBox.setText(u"");
  loading_ = false;
  loadedFile_.reset();
  editChanged_ = false;
  editBox.setReadOnly(true);
}

bool SearchResultsForm::leaveEditBox() {
  // Answering No skips saveHit() and goes on to empty the box, so the edits are dropped.
  if (editChanged_ && loadedFile_ && askToSaveUnsavedText(host()) && !saveHit()) return false;
  emptyEditBox();
  return true;
}

// The selection has already moved here, so a failed save cannot hold it back; the box then keeps
// its text and its own file.
void SearchResultsForm::hitSelected() {
  if (filling_ || !loadedFile_) return;
  const int index = hitList.selectedIndex();
  // Coming back to the hit the box was loaded from leaves the text alone.
  if (index >= 0 && hits_[static_cast<size_t>(index)].fileName == *loadedFile_) return;
  leaveEditBox();
}

void SearchResultsForm::closeWindow() {
  if (leaveEditBox()) close();
}

void SearchResultsForm::hitListKeyDown(ui::KeyEvent& e) {
  using namespace ui::key;
  if (e.keyCode == kReturn && !e.ctrl && !e.alt) {
    e.handled = true;
    decide();
    return;
  }
  switch (e.keyCode) {
    // These keys are caught before the list moves, while a failed save can still stop them; in
    // hitSelected() it would be too late.
    case kUp:
    case kDown:
    case kPageUp:
    case kPageDown:
    case kHome:
    case kEnd:
      // A box whose save failed keeps the list where it is.
      if (!leaveEditBox()) e.handled = true;
      return;
    default:
      break;
  }
  // The Ctrl key going down by itself must not count as a chord and overwrite the clipboard.
  if (e.keyCode == kControl) return;
  // Plain A or J copies the whole list. C, M or a chord with Ctrl copies the selected entry, so
  // Ctrl+A copies one entry, not all.
  const bool all = !e.ctrl && (e.keyCode == letter('A') || e.keyCode == letter('J'));
  const bool selected = e.ctrl || e.keyCode == letter('C') || e.keyCode == letter('M');
  if (!all && !selected) return;
  std::u16string text;
  if (all) {
    for (const auto& item : hitList.items()) text += item + std::u16string(base::kCrLf);
  } else if (hitList.selectedIndex() >= 0) {
    text = hitList.selectedItem() + std::u16string(base::kCrLf);
  }
  host().setClipboardText(text);
  e.handled = true;
}

void SearchResultsForm::editBoxGotFocus() {
  app_.speech.speak(u"編集");
  if (app_.on(core::Flag::ControlImeInput)) host().setInputMethodOpen(editBox, true);
  // Loads only into an empty box, so leaving the box and returning to it keeps what was typed.
  if (!loadedFile_) {
    const std::u16string path = hitPath();
    if (path.empty()) return;
    loading_ = true;
    editBox.setText(
        kit::eachLineWithCrLf(base::readLines(path).value_or(std::vector<std::u16string>{})));
    loading_ = false;
    loadedFile_ = hits_[static_cast<size_t>(hitList.selectedIndex())].fileName;
    editChanged_ = false;
    editBox.setReadOnly(false);
  }
  const std::u16string& text = editBox.text();
  // For "朝\r\n会議 A" and the search text "会議" this gives 3; the caret goes there and "会議 A" is
  // spoken, up to the line end. An empty search text matches at 0.
  const size_t at = text.find(searchText_);
  if (at == std::u16string::npos) return;
  editBox.setSelection(at, 0);
  size_t end = at;
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  app_.speech.speak(text.substr(at, end - at));
}

void SearchResultsForm::speakLinePosition() {
  // The end of a selection counts as the caret.
  const size_t caret = editBox.selStart() + editBox.selLength();
  app_.speech.speak(kit::lineColumnText(kit::lineColumnAt(editBox.text(), caret)));
}

// Only a box loaded from a hit is saved, and only to that hit's file.
bool SearchResultsForm::saveHit() {
  if (!loadedFile_) return true;
  const std::u16string path = loadedPath();
  if (!base::writeText(path, base::withFinalLineEnd(editBox.text()))) {
    host().messageBox(path + u"に保存できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
    return false;
  }
  editChanged_ = false;
  filesChanged_ = true;
  return true;
}

void SearchResultsForm::removeHit() {
  const std::u16string path = hitPath();
  if (path.empty()) return;
  if (host().messageBox(path + u"削除しますか", ui::Buttons::YesNo, ui::Icon::Question, u"削除") !=
      ui::Answer::Yes) {
    return;
  }
  // A file that is already gone counts as deleted, and its hit is removed as well.
  if (!base::removeFile(path) && base::fileExists(path)) {
    host().messageBox(path + u"を削除できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
    return;
  }
  filesChanged_ = true;
  // Taken before fillList(), which moves the selection back to the first entry.
  const auto index = static_cast<size_t>(hitList.selectedIndex());
  // A box that holds another hit's text (its save failed) keeps it.
  if (!loadedFile_ || *loadedFile_ == hits_[index].fileName) emptyEditBox();
  hits_.erase(hits_.begin() + static_cast<std::ptrdiff_t>(index));
  fillList();
  if (hits_.empty()) {
    app_.speech.speak(u"リストがありません");
    return;
  }
  // The entry that moved up into the gap is selected. After deleting index 2 of three, two are
  // left and the minimum gives 1.
  hitList.setSelectedIndex(static_cast<int>(std::min(index, hits_.size() - 1)));
  app_.speech.speak(hitList.selectedItem());
}

void SearchResultsForm::decide() {
  const int index = hitList.selectedIndex();
  // The box is dealt with before choice_ is set, so a failed save leaves the window open with
  // nothing chosen.
  if (index < 0 || !leaveEditBox()) return;
  choice_ = static_cast<size_t>(index);
  if (onChosen) onChosen();
  close();
}

}  // namespace app::main
