// What the main window says when one of its controls gets the focus.
#include "app/main/main_form.h"
#include "base/text.h"

namespace app::main {

namespace {

std::u16string paneName(core::Pane pane, const base::Date& d) {
  switch (pane) {
    case core::Pane::Yearly:
      return u"年別";
    case core::Pane::Monthly:
      return u"月別";
    case core::Pane::Weekly:
      return u"週別";
    default:
      // Reached for the nth-weekday pane, as the daily pane has its own handler. Tuesday 31 July
      // 2001 falls in days 29 to 31, so the name is 第5火曜日.
      return u"第" + base::toText(base::weekOfMonth(base::dayOf(d))) + base::weekdayName(d);
  }
}

// Needs the panes in FocusPlace to follow DailyPane in paneIndex order; MainForm::lastPane
// reverses this sum.
FocusPlace placeOf(core::Pane pane) {
  return static_cast<FocusPlace>(static_cast<size_t>(FocusPlace::DailyPane) + core::paneIndex(pane));
}

}  // namespace

void MainForm::openInputMethod(ui::TextBox& pane) {
  if (app_.on(core::Flag::ControlImeInput)) host().setInputMethodOpen(pane, true);
}

void MainForm::paneGotFocus(core::Pane pane) {
  focusPlace_ = placeOf(pane);
  calendar.setEnabled(true);
  // The pending date text goes before the name and is cleared below, so that the next focus does
  // not repeat it.
  std::u16string text = pendingDateText_ + paneName(pane, selectedDate());
  if (app_.on(core::Flag::SpeakOnFocus)) text += u"\r\n" + paneBox(pane).text();
  pendingDateText_.clear();
  app_.speech.speak(text);
  openInputMethod(paneBox(pane));
  jumpInProgress_ = false;
  loadPane(pane);
  notesPresented();
}

void MainForm::dailyPaneGotFocus() {
  focusPlace_ = FocusPlace::DailyPane;
  app_.speech.resetVoice();
  if (!app_.startedByOption) {
    // Comes before the speaking below, so a date line just written is read out with the pane.
    if (app_.on(core::Flag::WriteDateIntoSchedule) && dailyPane.text().empty()) {
      insertDateLine(core::Pane::Daily);
    }
    // Reading the daily text in the else branch sets both marks, so the block further down neither
    // loads nor reads again. With SpeakOnFocus off the name alone is spoken here, and notes still
    // unread are left to that block.
    if (!app_.on(core::Flag::SpeakOnFocus) || notesRead_) {
      app_.speech.speak(pendingDateText_ + u"予定表の編集");
    } else {
      app_.speech.speak(pendingDateText_ + u"予定表の編集\r\n" + dailyPane.text());
      notesRead_ = true;
      allNotesRead_ = true;
    }
    pendingDateText_.clear();
  }
  if (app_.startedByOption && app_.speechAvailable()) {
    app_.speech.waitWhileBusy(host());
    app_.speech.resetVoice();
    app_.speech.speak(u"今日の予定");
  }
  jumpInProgress_ = false;
  openInputMethod(dailyPane);
  if (!notesRead_) {
    notesRead_ = true;
    // Loading fills only empty, unchanged panes; a pane that keeps the
    // user's text (or the date line just written) keeps its mark.
    loadPanes();
    if (!allNotesRead_) {
      allNotesRead_ = true;
      std::u16string all;
      // A pane's text gets its CR LF even when it is empty, so an empty pane adds one blank line
      // to what is read.
      for (core::Pane pane : core::kPanes) all += notes_.text(pane) + u"\r\n";
      all += noticesBox.text();
      app_.speech.speak(all);
      if (app_.startedByOption && features_.timedStartRead) features_.timedStartRead();
    }
  }
  notesPresented();
}

void MainForm::holderListGotFocus() {
  focusPlace_ = FocusPlace::HolderList;
  app_.speech.speak(u"ホルダの選択\r\n" + holderList.selectedItem());
}

void MainForm::noticesBoxGotFocus() {
  focusPlace_ = FocusPlace::NoticesBox;
  app_.speech.speak(u"お知らせ予定");
}

// Without the speech object nothing was presented.
void MainForm::notesPresented() {
  if (app_.speechAvailable()) notesRead_ = true;
}

}  // namespace app::main
