// What the main window says when one of its controls gets the focus.
#include "app/core/main_form.h"
#include "app/core/note_files.h"
#include "base/text.h"

namespace app {

namespace {

// Any n other than 2, 3 and 4 gets a name worked out from the date: 31 July 2001 gives 第5火曜日.
std::u16string paneName(int n, const base::Date& d) {
  switch (n) {
    case 2:
      return u"年別";
    case 3:
      return u"月別";
    case 4:
      return u"週別";
    default:
      return u"第" + base::toText(weekkan(base::dayOf(d))) +
             base::weekdayName(base::weekdayNumber(d));
  }
}

}  // namespace

// A pending date goes in front of the pane's name and is then cleared, so it is said once. vchange
// at the end marks the notes as read when speech is available, which keeps a later move to the
// daily pane from loading and reading them all.
void MainForm::paneGotFocus(int n) {
  focusPosition = n + 1;
  MonthView1.setEnabled(true);
  std::u16string text = PendingDateText + paneName(n, selectedDate());
  if (app_.on(Flag::SpeakOnFocus)) text += u"\r\n" + pane(n).text();
  PendingDateText.clear();
  app_.speech.speak(text);
  if (app_.on(Flag::ControlImeInput)) host().setInputMethodOpen(pane(n), true);
  JumpInProgress = false;
  textopen(n);
  vchange();
}

void MainForm::dailyPaneGotFocus() {
  focusPosition = 2;
  app_.speech.resetVoice();
  if (!app_.StartedByOption) {
    if (app_.on(Flag::WriteDateIntoSchedule) && text1.text().empty()) dayname(1);
    if (!app_.on(Flag::SpeakOnFocus) || NotesRead) {
      app_.speech.speak(PendingDateText + u"予定表の編集");
    } else {
      // This path sets both flags, so the block further down that loads the panes and reads them
      // all is skipped; otherwise the schedule would be said twice.
      app_.speech.speak(PendingDateText + u"予定表の編集\r\n" + text1.text());
      NotesRead = true;
      AllNotesRead = true;
    }
    PendingDateText.clear();
  }
  if (app_.StartedByOption && app_.SpeechAvailable()) {
    app_.speech.waitWhileBusy(host());
    app_.speech.resetVoice();
    app_.speech.speak(u"今日の予定");
  }
  JumpInProgress = false;
  if (app_.on(Flag::ControlImeInput)) host().setInputMethodOpen(text1, true);
  if (!NotesRead) {
    NotesRead = true;
    loadPanes();
    PaneChanged.fill(false);
    if (!AllNotesRead) {
      AllNotesRead = true;
      std::u16string all;
      for (int n = 1; n <= kPaneCount; ++n) all += pane(n).text() + u"\r\n";
      all += text6.text();
      app_.speech.speak(all);
      // Reached only when both flags were still false on entry: a timed start whose notes were
      // already presented does not call this.
      if (app_.StartedByOption && onTimedStartRead) onTimedStartRead();
    }
  }
  vchange();
}

void MainForm::holderListGotFocus() {
  focusPosition = 1;
  app_.speech.speak(u"ホルダの選択\r\n" + list1.selectedItem());
}

void MainForm::noticesGotFocus() {
  focusPosition = 7;
  app_.speech.speak(u"お知らせ予定");
}

void MainForm::focusselect() {
  if (const int n = lastPane()) pane(n).focus();
}

void MainForm::vchange() {
  if (app_.SpeechAvailable()) NotesRead = true;
}

void MainForm::refreshAfterNoticeEditor() {
  if (focusPosition > 1) {
    for (int n = 1; n <= kPaneCount; ++n) {
      // A pane marked as changed keeps its text instead of being emptied and opened again.
      if (PaneChanged[static_cast<size_t>(n)]) continue;
      pane(n).setText(u"");
      PaneChanged[static_cast<size_t>(n)] = false;
      textopen(n);
    }
  }
  if (composeNotices) composeNotices(selectedDate());
}

}  // namespace app
