/*
 * Writes the text box's text to a file and keeps the changed mark and the window's file name in
 * step with the outcome. Both kinds of save go through writeAndSay to writeTo, where success alone
 * clears the mark. Taking over a path as the window's file is left to saveAs.
 */
#include "app/kit/text_file_saving.h"

#include "base/files.h"
#include "base/text.h"
#include "ui/form.h"

namespace app::kit {

TextFileSaving::TextFileSaving(ui::TextBox& box, core::Speech& speech,
                               std::function<void(const std::u16string& path)> reportFailure,
                               SavingRules rules)
    : box_(box), speech_(speech), reportFailure_(std::move(reportFailure)), rules_(std::move(rules)) {}

bool TextFileSaving::writeTo(const std::u16string& path) {
  if (!base::writeText(path, base::withFinalLineEnd(box_.text()))) {
    reportFailure_(path);
    return false;
  }
  changed = false;
  return true;
}

bool TextFileSaving::writeAndSay(const std::u16string& path) {
  if (!writeTo(path)) return false;
  speech_.speak(u"保存しました");
  return true;
}

void TextFileSaving::saveAs() {
  if (!changed) {
    // An overwriteSave after this finds no name and lands in saveAs again, which does nothing
    // until the text changes.
    if (rules_.unchangedSaveAsForgetsTheFile) fileName_.clear();
    return;
  }
  ui::Host& host = box_.form().host();
  ui::FileDialogOptions options;
  options.fileName = fileName_.empty() && rules_.firstOffer ? rules_.firstOffer() : fileName_;
  const auto chosen = host.saveFileDialog(options);
  if (!chosen || chosen->empty()) return;
  const bool ask = !rules_.askOnlyOverAnExistingFile || base::fileExists(*chosen);
  if (ask && host.messageBox(u"上書きしますか", ui::Buttons::YesNo, ui::Icon::None, u"上書き") !=
                 ui::Answer::Yes) {
    return;
  }
  // Set ahead of the write, so a later overwriteSave goes to the chosen file even if this write
  // fails; without the rule the earlier name survives a failure.
  if (rules_.chosenFileKeptWhenTheWriteFails) fileName_ = *chosen;
  if (writeAndSay(*chosen)) fileName_ = *chosen;
}

void TextFileSaving::overwriteSave() {
  if (fileName_.empty()) return saveAs();
  writeAndSay(fileName_);
}

}  // namespace app::kit
