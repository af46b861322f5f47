/*
 * Carries out the editing commands on a text box that is looked up anew at each call, and does
 * nothing when there is none. Speaking the position and jumping to a line accept the notices box
 * too, while inserting a file, converting and sending keys take a pane only. The time goes to the
 * focused control instead.
 */
#include "app/main/edit_commands.h"

#include "app/core/application.h"
#include "app/kit/text_lines.h"
#include "app/main/edit_commands_time_window.h"
#include "app/main/file_insertion.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/form.h"

namespace app::main {

ui::TextBox* lastPaneBox(PaneView& panes) {
  const auto pane = panes.lastPane();
  return pane ? &panes.paneBox(*pane) : nullptr;
}

ui::TextBox* lastPaneOrNotices(PaneView& panes) {
  if (panes.noticesFocusedLast()) return &panes.noticesPane();
  return lastPaneBox(panes);
}

namespace {

// With a selection its end stands for the caret.
size_t caretOf(ui::TextBox& box) {
  return box.selStart() + box.selLength();
}

}  // namespace

std::u16string caretLine(PaneView& panes) {
  ui::TextBox* box = lastPaneOrNotices(panes);
  return box == nullptr ? std::u16string() : kit::lineAt(box->text(), caretOf(*box));
}

EditCommands::EditCommands(ui::Form& window, PaneView& panes, core::Application& app,
                           const MainFeatures& features)
    : window_(window), panes_(panes), app_(app), features_(features) {}

void EditCommands::speakLinePosition() {
  ui::TextBox* box = lastPaneOrNotices(panes_);
  if (box == nullptr) return;
  app_.speech.speak(kit::lineColumnText(kit::lineColumnAt(box->text(), caretOf(*box))));
}

void EditCommands::insertTime() {
  TimeWindow window(window_.host());
  window.showModal();
  if (window.taken()) lastTime_ = window.taken();
  if (!lastTime_) return;
  // Typed into whatever has the focus, as the keyboard would.
  auto* box = dynamic_cast<ui::TextBox*>(window_.focused());
  // The cast gives null when the focus is on something other than a text box. The time stays in
  // lastTime_ even when it could not be typed.
  if (box != nullptr && !box->readOnly()) box->replaceSelection(*lastTime_);
}

void EditCommands::insertFile() {
  ui::TextBox* box = lastPaneBox(panes_);
  if (box != nullptr) insertChosenFile(window_.host(), *box);
}

void EditCommands::callPhrases() {
  if (base::listFileNames(app_.phraseFolder(), u".txt", 1).empty()) {
    window_.host().messageBox(u"定型文が登録されていません。", ui::Buttons::Ok, ui::Icon::None,
                              u"");
    return;
  }
  if (features_.openPhraseList) features_.openPhraseList();
}

void EditCommands::convertSelection(base::CharConversion conversion) {
  ui::TextBox* box = lastPaneBox(panes_);
  if (box == nullptr || box->selLength() == 0) return;
  // The start is read before the replacement moves the caret, and the new length comes from the
  // converted text, which can differ: "bｶﾞ" has three characters, "ｂガ" two. The result stays
  // selected for a further conversion.
  const size_t start = box->selStart();
  const std::u16string converted = base::convertChars(box->selectedText(), conversion);
  box->replaceSelection(converted);
  box->setSelection(start, converted.size());
}

void EditCommands::jumpToLine() {
  ui::TextBox* box = lastPaneOrNotices(panes_);
  if (box == nullptr) return;
  const auto answer = window_.host().inputBox(u"行番号を入れて下さい", u"dayleaf", u"");
  if (!answer) return;
  const auto number = base::parseNumber(base::trim(*answer));
  if (!number) return;
  const double n = base::integerPart(*number);
  if (n < 1 || n > 1e9) return;
  const auto start = kit::lineStart(box->text(), static_cast<long long>(n));
  // A line beyond the end of the text gives nothing, and the focus and the selection stay as they
  // were.
  if (!start) return;
  box->focus();
  box->setSelection(*start, 0);
}

void EditCommands::sendToLastPane(const ui::KeyChord& chord) {
  ui::TextBox* box = lastPaneBox(panes_);
  if (box == nullptr) return;
  // sendKeys names no target, so the box must have the focus before the keys go out.
  box->focus();
  window_.host().sendKeys(chord);
}

}  // namespace app::main
