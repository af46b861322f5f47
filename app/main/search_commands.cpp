/*
 * Searches the note files and walks the calendar through the hits. search() replaces hits_ and
 * lends it to the modal results window; a choice made there, or a later step, ends in moveToHit(),
 * which records the index in current_ and has DateView go to the hit's next date.
 */
#include "app/main/search_commands.h"

#include "app/core/application.h"
#include "app/main/search_results_form.h"
#include "base/text.h"

namespace app::main {

SearchCommands::SearchCommands(ui::Host& host, PaneView& panes, DateView& dates,
                               core::Application& app)
    : host_(host), panes_(panes), dates_(dates), app_(app) {}

void SearchCommands::search() {
  // Dropped before the prompt, so a cancelled or fruitless search leaves nothing to step through.
  hits_.clear();
  current_.reset();
  const auto answer = host_.inputBox(u"検索文字を入れて下さい", u"dayleaf", u"");
  if (!answer) return;
  searchText_ = *answer;
  core::SearchOutcome outcome = core::searchNotes(app_.holderFolder, searchText_);
  if (outcome.noFiles) {
    host_.messageBox(u"ファイルが在りません", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    return;
  }
  if (!outcome.anyFound) {
    host_.messageBox(u"見つかりません", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
    return;
  }
  hits_ = std::move(outcome.hits);
  if (outcome.leftOut > 0) {
    app_.speech.speak(base::toText(static_cast<int64_t>(outcome.leftOut)) +
                      u"件は多すぎるため一覧に入れていません");
  }
  panes_.noticesPane().setVisible(false);
  panes_.noticesPane().setEnabled(false);
  // The window erases deleted hits from hits_ itself, so the index it returns fits the shortened
  // list.
  SearchResultsForm results(host_, app_, hits_, searchText_);
  // The calendar gets the focus back as the window closes: it keeps quiet then.
  results.onChosen = [this] { dates_.skipNextCalendarReading(); };
  results.showModal();
  if (const auto choice = results.choice()) {
    moveToHit(*choice);
  } else if (results.filesChanged()) {
    // A note shown here may have been saved or deleted there.
    dates_.refreshNotesAndNotices();
    return;
  }
  // The box comes back with what it holds for the date shown now.
  refreshNotices();
}

void SearchCommands::refreshNotices() {
  dates_.composeNoticesBox(dates_.selectedDate());
}

void SearchCommands::moveToHit(size_t index) {
  current_ = index;
  const core::SearchHit& hit = hits_[index];
  dates_.jumpToNextDateOf(hit.fileName, hit.kind);
}

void SearchCommands::step(int direction) {
  // Signed, so that previous from hit 0 gives -1 and beeps instead of wrapping round. With no
  // current hit, next aims at 0 and previous at -1.
  const long long target =
      current_ ? static_cast<long long>(*current_) + direction : (direction > 0 ? 0 : -1);
  if (target < 0 || target >= static_cast<long long>(hits_.size())) {
    host_.beep();
    return;
  }
  moveToHit(static_cast<size_t>(target));
}

}  // namespace app::main
