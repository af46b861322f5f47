// The main window's note commands: showing the note book in the panes and
// the notices box, saving with its questions, the date line and the jump to
// the next date of a note.
#include <utility>

#include "app/main/main_form.h"
#include "app/kit/settings_messages.h"
#include "app/core/holidays.h"
#include "base/text.h"

namespace app::main {

namespace {

struct PaneWords {
  const char16_t* question;   // before a file is overwritten
  const char16_t* first;      // in the announcement, first
  const char16_t* following;  // in the announcement, after another
};

// Indexed by core::paneIndex, so the rows must keep the order of the panes. The first row has no
// joining word because the daily pane is expected to come first among the saved ones.
constexpr PaneWords kPaneWords[] = {
    {u"予定表を上書きしますか", u"予定表", u""},
    {u"年別ファイルを上書きしますか", u"年別", u"と年別"},
    {u"月別ファイルを上書きしますか", u"月別", u"と月別"},
    {u"週別ファイルを上書きしますか", u"週別", u"と週別"},
    {u"週間ファイルを上書きしますか", u"週間別", u"と週間別"},
};

constexpr char16_t kSaveQuestion[] = u"保存されていないテキストがあります　保存しますか";

const PaneWords& wordsOf(core::Pane pane) {
  return kPaneWords[core::paneIndex(pane)];
}

}  // namespace

void MainForm::showNotes() {
  for (core::Pane pane : core::kPanes) paneBox(pane).setText(notes_.text(pane));
}

void MainForm::clearPanes() {
  notes_.clear();
  showNotes();
  noticesBox.setText(u"");
}

void MainForm::showNoticesText(std::u16string text) {
  // Taken before the move, which leaves the text in an unspecified state. With nothing to show,
  // the box is hidden and disabled as well as emptied.
  const bool any = !text.empty();
  noticesBox.setText(std::move(text));
  noticesBox.setVisible(any);
  noticesBox.setEnabled(any);
}

void MainForm::composeNoticesBox(const base::Date& date) {
  // Anniversaries and notices belong to the default holder.
  std::u16string text;
  if (app_.defaultHolderCurrent()) {
    // Either text source may be unset, so each is tested before it is called.
    if (features_.anniversaryText) text += features_.anniversaryText(date);
    if (features_.noticesText) text += features_.noticesText(date);
  }
  showNoticesText(std::move(text));
}

void MainForm::refreshNotesAndNotices() {
  notes_.reloadUnchanged();
  showNotes();
  composeNoticesBox(selectedDate());
}

void MainForm::loadPane(core::Pane pane) {
  // When load gives false the box is left as it is. An unreadable note is reported only after the
  // box has been brought in line with the note book.
  if (!notes_.load(pane)) return;
  paneBox(pane).setText(notes_.text(pane));
  if (notes_.unreadable(pane)) kit::reportNotRead(host(), notes_.filePath(pane));
}

void MainForm::loadPanes() {
  for (core::Pane pane : core::kPanes) loadPane(pane);
}

void MainForm::emptyPane(core::Pane pane) {
  notes_.clear(pane);
  paneBox(pane).setText(u"");
}

// Empties the box alone. The change handler is taken off while the text is set, since it would
// otherwise carry the empty text into the note book, and is put back afterwards.
void MainForm::emptyPaneBoxKeepingNote(core::Pane pane) {
  ui::TextBox& box = paneBox(pane);
  const auto followEdits = std::exchange(box.onChange, nullptr);
  box.setText(u"");
  box.onChange = followEdits;
}

// The note book does the writing and calls back for its two questions. A declined overwrite is not
// a failure: the pane stays marked and the result is still true. Only a path that could not be
// saved gives false.
bool MainForm::saveChangedPanes() {
  const core::NoteBook::SaveResult result = notes_.saveChanged(
      [this](core::Pane pane) {
        return host().messageBox(wordsOf(pane).question, ui::Buttons::YesNo, ui::Icon::None,
                                 u"上書き") == ui::Answer::Yes;
      },
      [this](core::Pane) { return kit::askToOverwriteChangedFile(host()); });
  std::u16string announcement;
  for (core::Pane pane : result.saved) {
    // Daily and monthly give 予定表 and と月別, so 予定表と月別ファイルを保存しました is spoken; monthly alone starts
    // with 月別.
    announcement += announcement.empty() ? wordsOf(pane).first : wordsOf(pane).following;
  }
  if (!announcement.empty()) app_.speech.speak(announcement + u"ファイルを保存しました");
  // One pane can fail while others are saved, so the announcement and this error may both come
  // from one call.
  if (!result.failedPath.empty()) {
    host().messageBox(result.failedPath + u"に保存できませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
  }
  if (!lastPane()) calendar.focus();
  return result.failedPath.empty();
}

bool askToSaveUnsavedText(ui::Host& host) {
  return host.messageBox(kSaveQuestion, ui::Buttons::YesNo, ui::Icon::Warning, u"デイリーフ") ==
         ui::Answer::Yes;
}

// False only when a wanted save failed, so a caller can stop before the text is replaced.
// Answering No, or having nothing changed, gives true.
bool MainForm::askToSaveChanges() {
  if (notes_.anyChanged() && askToSaveUnsavedText(host())) return saveChangedPanes();
  return true;
}

std::u16string MainForm::dateLine() const {
  const base::Date d = selectedDate();
  return base::yearMonthDayText(d) + u"（" + base::weekdayName(d) + u"） " + core::holidayName(d);
}

void MainForm::insertDateLine(core::Pane pane) {
  // The pane's change handler marks it changed.
  paneBox(pane).replaceSelection(dateLine());
}

void MainForm::jumpToNextDateOf(const std::u16string& fileName, core::Pane pane) {
  const base::Date today = app_.today();
  const auto target = core::nextDateOfNoteFile(fileName, today);
  if (!target) {
    // The panes stay as they are: nothing of them is lost.
    app_.speech.speak(u"見つかりません");
    return;
  }
  if (!askToSaveBeforeMove()) return;
  clearPanes();
  jumpInProgress_ = true;
  notesRead_ = false;
  allNotesRead_ = false;
  showDate(*target);
  // Must be set before the focus moves below, because it is spoken in one piece with the pane's
  // name: 2001年8月1日(水曜日) and then 年別 on the next line.
  pendingDateText_ = base::yearMonthDayText(*target) + u"(" + base::weekdayName(*target) + u") " +
                     (*target == today ? u"今日の日付" : u"") + u"\r\n";
  loadPanes();
  paneBox(pane).focus();
}

}  // namespace app::main
