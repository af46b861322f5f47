#include "app/main/search_commands.h"

#include "app/main/main_form.h"
#include "app/main/search_results_form.h"
#include "base/text.h"

namespace app::main {

SearchCommands::SearchCommands(MainForm& form, core::Application& app) : form_(form), app_(app) {}

void SearchCommands::search() {
  hits_.clear();
  current_.reset();
  const auto answer = form_.host().inputBox(u"検索文字を入れて下さい", u"dayleaf", u"");
  if (!answer) return;
  searchText_ = *answer;
  core::SearchOutcome outcome = core::searchNotes(app_.holderFolder, searchText_);
  if (outcome.noFiles) {
    form_.host().messageBox(u"ファイルが在りません", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    return;
  }
  if (!outcome.anyFound) {
    form_.host().messageBox(u"見つかりません", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    return;
  }
  hits_ = std::move(outcome.hits);
  if (outcome.leftOut > 0) {
    app_.speech.speak(base::toText(static_cast<int64_t>(outcome.leftOut)) +
                      u"件は多すぎるため一覧に入れていません");
  }
  form_.noticesBox.setVisible(false);
  form_.noticesBox.setEnabled(false);
  SearchResultsForm results(form_.host(), app_, hits_, searchText_);
  // The calendar gets the focus back as the window closes: it keeps quiet then.
  results.onChosen = [this] { form_.skipNextCalendarReading(); };
  results.showModal();
  if (const auto choice = results.choice()) {
    moveToHit(*choice);
  } else if (results.filesChanged()) {
    // A note shown here may have been saved or deleted there.
    form_.refreshNotesAndNotices();
    return;
  }
  // The box comes back with what it holds for the date shown now.
  refreshNotices();
}

void SearchCommands::refreshNotices() {
  form_.composeNoticesBox(form_.selectedDate());
}

void SearchCommands::moveToHit(size_t index) {
  current_ = index;
  const core::SearchHit& hit = hits_[index];
  form_.jumpToNextDateOf(hit.fileName, hit.kind);
}

void SearchCommands::step(int direction) {
  const long long target =
      current_ ? static_cast<long long>(*current_) + direction : (direction > 0 ? 0 : -1);
  if (target < 0 || target >= static_cast<long long>(hits_.size())) {
    form_.host().beep();
    return;
  }
  moveToHit(static_cast<size_t>(target));
}

}  // namespace app::main
