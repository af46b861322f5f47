#include "app/main/edit_commands.h"

#include "app/kit/text_lines.h"
#include "app/main/edit_commands_time_window.h"
#include "app/main/file_insertion.h"
#include "app/main/main_form.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::main {

EditCommands::EditCommands(MainForm& form, core::Application& app) : form_(form), app_(app) {}

ui::TextBox* EditCommands::lastPaneBox() {
  const auto pane = form_.lastPane();
  return pane ? &form_.paneBox(*pane) : nullptr;
}

ui::TextBox* EditCommands::lastPaneOrNotices() {
  if (form_.focusPlace() == FocusPlace::NoticesBox) return &form_.noticesBox;
  return lastPaneBox();
}

std::u16string EditCommands::caretLine(bool speakPosition) {
  ui::TextBox* box = lastPaneOrNotices();
  if (box == nullptr) return {};
  // With a selection its end stands for the caret.
  const size_t caret = box->selStart() + box->selLength();
  if (speakPosition) app_.speech.speak(kit::lineColumnText(kit::lineColumnAt(box->text(), caret)));
  return kit::lineAt(box->text(), caret);
}

void EditCommands::insertTime() {
  TimeWindow window(form_.host());
  window.showModal();
  if (window.taken()) lastTime_ = window.taken();
  if (!lastTime_) return;
  // Typed into whatever has the focus, as the keyboard would.
  auto* box = dynamic_cast<ui::TextBox*>(form_.focused());
  if (box != nullptr && !box->readOnly()) box->replaceSelection(*lastTime_);
}

void EditCommands::insertFile() {
  ui::TextBox* box = lastPaneBox();
  if (box != nullptr) insertChosenFile(form_.host(), *box);
}

void EditCommands::callPhrases() {
  if (base::listFileNames(app_.phraseFolder(), u".txt", 1).empty()) {
    form_.host().messageBox(u"定型文が登録されていません。", ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  if (form_.openPhraseList) form_.openPhraseList();
}

void EditCommands::convertSelection(base::CharConversion conversion) {
  ui::TextBox* box = lastPaneBox();
  if (box == nullptr || box->selLength() == 0) return;
  const size_t start = box->selStart();
  const std::u16string converted = base::convertChars(box->selectedText(), conversion);
  box->replaceSelection(converted);
  box->setSelection(start, converted.size());
}

void EditCommands::jumpToLine() {
  ui::TextBox* box = lastPaneOrNotices();
  if (box == nullptr) return;
  const auto answer = form_.host().inputBox(u"行番号を入れて下さい", u"dayleaf", u"");
  if (!answer) return;
  const auto number = base::parseNumber(base::trim(*answer));
  if (!number) return;
  const double n = base::integerPart(*number);
  if (n < 1 || n > 1e9) return;
  const auto start = kit::lineStart(box->text(), static_cast<long long>(n));
  if (!start) return;
  box->focus();
  box->setSelection(*start, 0);
}

void EditCommands::sendToLastPane(const ui::KeyChord& chord) {
  ui::TextBox* box = lastPaneBox();
  if (box == nullptr) return;
  box->focus();
  form_.host().sendKeys(chord);
}

}  // namespace app::main
