/*
 * Runs the window as a small state machine: browsing, or entering a new or edited record. Control
 * events and menu items are bound once in the constructor, and load() then opens the book and
 * shows the first record. side_, CurrentRecordNumber, entryMode and currentField are the shared
 * state from which handlers decide what to show, speak and enable. Focus events drive much of the
 * speech, so moving the focus is also how a result is announced. Handlers set the state first and
 * then apply the command rules, which read it.
 */
#include "app/accounts/account_book_form.h"

#include "app/accounts/account_messages.h"
#include "app/kit/settings_messages.h"
#include "base/text.h"

namespace app::accounts {

namespace {
const std::u16string kCrLf(base::kCrLf);
}  // namespace

AccountBookForm::AccountBookForm(ui::Host& host, core::Application& app,
                                 const base::Date& calendarDate)
    : ui::Form(host, u"AccountBookForm", u"簡易家計簿"),
      app_(app),
      book_(app.appFolder, app.holderFolder),
      calendarDate_(calendarDate) {
  layout();
  connectEvents();
  connectMenu();
  // The book asks through this callback before writing over a file changed elsewhere. It captures
  // the form, which owns the book, so it is not called after the form is gone.
  book_.mayOverwriteChangedFile = [this] { return kit::askToOverwriteChangedFile(this->host()); };
  // Entries are added in kSides order because switchSide() uses the selected index to look up
  // kSides.
  for (AccountSide side : kSides) sideList.addItem(std::u16string(sideCaption(side)));
  setEntryControls(false);
}

void AccountBookForm::layout() {
  width = 360;
  height = 300;
  sideLabel.setBounds(8, 8, 160, 16);
  sideList.setBounds(8, 26, 160, 40);
  int y = 76;
  // Rows are 44 apart, with labels at 76, 120, 164 and 208 and each box 18 below its label. The
  // loop leaves y at 252, which places the buttons under the last box, ending at 280 of 300.
  for (int n = 1; n <= 4; ++n, y += 44) {
    fieldLabel(n).setBounds(8, y, 344, 16);
    field(n).setBounds(8, y + 18, 344, 24);
  }
  okButton.setBounds(184, y, 80, 28);
  cancelButton.setBounds(272, y, 80, 28);
}

// n must be 1 to 4 and is not checked; 0, the value of currentField for the side list, would index
// before the array. The order matches fieldLabel() and the field numbers used across the form.
ui::TextBox& AccountBookForm::field(int n) {
  ui::TextBox* fields[] = {&itemField, &categoryField, &dateField, &amountField};
  return *fields[n - 1];
}

ui::Label& AccountBookForm::fieldLabel(int n) {
  ui::Label* labels[] = {&itemLabel, &categoryLabel, &dateLabel, &amountLabel};
  return *labels[n - 1];
}

void AccountBookForm::connectEvents() {
  for (int n = 1; n <= 4; ++n) {
    // The number is captured by value, as each handler outlives the loop variable.
    field(n).onGotFocus = [this, n] { fieldGotFocus(n); };
    // Any change counts here, typed or not, so startEntry() has to clear the flag at the start of
    // an entry.
    field(n).onChange = [this] { changed_ = true; };
    field(n).onKeyDown = [this](ui::KeyEvent& e) { fieldKeyDown(e); };
  }
  sideList.onGotFocus = [this] { sideListGotFocus(); };
  sideList.onChange = [this] { switchSide(); };
  okButton.onClick = [this] { saveEntry(); };
  cancelButton.onClick = [this] { cancelEntry(); };
}

void AccountBookForm::connectMenu() {
  menu.newEntry.onClick = [this] { startNewEntry(); };
  menu.editEntry.onClick = [this] { startEdit(); };
  menu.save.onClick = [this] { saveEntry(); };
  menu.importFile.onClick = [this] { importFile(); };
  menu.importClipboard.onClick = [this] { importClipboard(); };
  menu.deleteRecord.onClick = [this] { deleteShownRecord(); };
  menu.fromHistory.onClick = [this] { fillFromHistory(); };
  menu.calendarDate.onClick = [this] { pasteCalendarDate(); };
  menu.today.onClick = [this] { pasteToday(); };
  for (size_t n = 1; n <= kMaxDataSets; ++n) {
    menu.dataSets[n - 1]->onClick = [this, n] { switchDataSet(n); };
  }
  menu.backToSchedule.onClick = [this] { closeOrCancel(); };

  menu.next.onClick = [this] { moveNext(); };
  menu.previous.onClick = [this] { movePrevious(); };
  menu.first.onClick = [this] { moveFirst(); };
  menu.last.onClick = [this] { moveLast(); };
  menu.jumpToNumber.onClick = [this] { jumpToNumber(); };

  menu.search.onClick = [this] { openSearch(); };
  menu.searchNext.onClick = [this] { searchForward(); };
  menu.searchPrevious.onClick = [this] { searchBackward(); };

  menu.total.onClick = [this] { showTotal(); };
  menu.categoryTotals.onClick = [this] { showCategoryTotals(); };
  menu.monthlyTotals.onClick = [this] { showMonthlyTotals(); };
  menu.weekTotal.onClick = [this] { showWeekTotal(); };
  menu.rangeTotal.onClick = [this] { showRangeTotal(); };
  menu.balance.onClick = [this] { showBalance(); };
  menu.monthlyBalance.onClick = [this] { showMonthlyBalance(); };
  menu.weekBalance.onClick = [this] { showWeekBalance(); };

  for (int day = 1; day <= 7; ++day) {
    menu.weekday(day).onClick = [this, day] { setWeekStart(day); };
  }
}

void AccountBookForm::fieldKeyDown(ui::KeyEvent& e) {
  if (e.alt || e.shift) return;
  const size_t count = records().size();
  switch (e.keyCode) {
    case ui::key::kDown:
    case ui::key::kUp:
      // Plain Up and Down return before the key is marked handled and so stay with the text box;
      // with Ctrl they search.
      if (!e.ctrl) return;
      if (e.keyCode == ui::key::kDown) {
        searchForward();
      } else {
        searchBackward();
      }
      break;
    case ui::key::kPageDown:
      // With fewer than two records Ctrl makes no difference, and the key acts as a plain step
      // that says where it is.
      if (e.ctrl && count > 1) {
        moveLast();
      } else {
        moveNext();
      }
      break;
    case ui::key::kPageUp:
      if (e.ctrl && count > 1) {
        moveFirst();
      } else {
        movePrevious();
      }
      break;
    default:
      return;
  }
  e.handled = true;
}

void AccountBookForm::load() {
  // Opening comes first: the reports, the first record, the year menu and the week start below all
  // use what it read.
  book_.open(app_.today());
  for (AccountSide side : kSides) {
    if (!book_.wasRead(side)) kit::reportNotRead(host(), book_.dataFile(side));
  }
  // Both are set before the list selection, because switchSide() compares the selected side with
  // sideShownBefore_.
  side_ = sideShownBefore_ = AccountSide::Expense;
  sideList.setSelectedIndex(0);
  CurrentRecordNumber = 1;
  // The first expense record as it was read; the side's last shown number
  // stays as opening set it.
  const size_t lastShown = book_.lastShown(side_);
  showRecord(1);
  book_.lastShown(side_) = lastShown;
  buildDataSwitchMenu();
  setWeekStart(book_.weekStart.day);
  applySideRule();
}

// A request to close during an entry cancels the entry and keeps the window open. The next request
// finds the mode at Browse and is granted.
bool AccountBookForm::closeRequested() {
  if (entryMode == EntryMode::Browse) return true;
  closeOrCancel();
  return false;
}

void AccountBookForm::closeOrCancel() {
  if (entryMode != EntryMode::Browse) {
    cancelButton.focus();
    // The click runs cancelEntry() through the button's handler, so both ways of cancelling share
    // one path.
    cancelButton.click();
    return;
  }
  close();
}

// Expects 1 to 7 and leaves exactly that day checked. The choice is held in the book and reaches
// the disk when closing() saves it.
void AccountBookForm::setWeekStart(int day) {
  book_.weekStart.day = day;
  for (int d = 1; d <= 7; ++d) menu.weekday(d).setChecked(d == day);
}

void AccountBookForm::closing() {
  if (!book_.saveWeekStart()) showWriteFailure(host(), app_.appFile(u"default_week.dat"));
}

// --- focus and speech --------------------------------------------------------

void AccountBookForm::fieldGotFocus(int n) {
  currentField = n;
  // The date and amount are typed in half-width characters, so the input method is switched off
  // for fields 3 and 4.
  if (n >= 3) host().setInputMethodOpen(field(n), false);
  applyFieldRule();
  const std::u16string& text = field(n).text();
  // While browsing, field 1 also says which record is shown: record 2 with the item 電車 is spoken
  // as 2, 品名, 電車. During an entry, or with an empty table, the label and text are enough.
  if (n == 1 && entryMode == EntryMode::Browse && !records().empty()) {
    app_.speech.speak(base::toText(static_cast<int64_t>(CurrentRecordNumber)) + kCrLf + u"品名" +
                      kCrLf + text);
  } else {
    app_.speech.speak(fieldLabel(n).text() + kCrLf + text);
  }
}

// No field is current now, so commands that act on one are turned off. Focusing a field brings the
// moves back through applyFieldRule().
void AccountBookForm::sideListGotFocus() {
  currentField = 0;
  enableMoves(false);
  enable({&menu.fromHistory, &menu.calendarDate, &menu.today, &menu.save}, false);
  app_.speech.speak(sideLabel.text() + kCrLf + sideList.selectedItem());
}

void AccountBookForm::focusItemField() {
  // If the field already has the focus, its handler is called directly, so the record is announced
  // after a save or cancel even though the focus does not move.
  if (itemField.hasFocus()) {
    fieldGotFocus(1);
  } else {
    itemField.focus();
  }
}

// --- the side list -----------------------------------------------------------

void AccountBookForm::switchSide() {
  if (sideList.selectedIndex() < 0) return;
  const AccountSide selected = kSides[static_cast<size_t>(sideList.selectedIndex())];
  // Choosing the side already shown changes nothing, so the current record stays.
  if (selected == sideShownBefore_) return;
  side_ = selected;
  buildDataSwitchMenu();
  // Each side resumes at the record it last showed: leaving expenses at 5 and coming back shows 5
  // again.
  if (const size_t lastShown = book_.lastShown(side_); lastShown > 0) {
    CurrentRecordNumber = lastShown;
    setFieldsVisible(true);
    showRecord(CurrentRecordNumber);
  } else {
    // Nothing was shown on this side yet: its file was new at opening.
    emptyFields();
    setFieldsVisible(false);
  }
  sideShownBefore_ = side_;
  applySideRule();
}

void AccountBookForm::setFieldsVisible(bool visible) {
  for (int n = 1; n <= 4; ++n) {
    fieldLabel(n).setVisible(visible);
    field(n).setVisible(visible);
  }
}

void AccountBookForm::emptyFields() {
  for (int n = 1; n <= 4; ++n) field(n).setText(u"");
}

// Entry shows OK and Cancel and makes the fields editable; browsing shows
// the side list and locks the fields.
void AccountBookForm::setEntryControls(bool entering) {
  okButton.setVisible(entering);
  cancelButton.setVisible(entering);
  for (int n = 1; n <= 4; ++n) field(n).setReadOnly(!entering);
  sideLabel.setVisible(!entering);
  sideList.setVisible(!entering);
  closeOnEsc = !entering;  // Esc closes the window only while browsing
}

// --- which commands are enabled ---------------------------------------------

void AccountBookForm::enable(std::initializer_list<ui::MenuItem*> items, bool enabled) {
  for (ui::MenuItem* item : items) item->setEnabled(enabled);
}

void AccountBookForm::enableMoves(bool enabled) {
  enable({&menu.next, &menu.previous, &menu.first, &menu.last, &menu.jumpToNumber}, enabled);
}

// Adding and importing are left out on purpose of need: an empty side must still be able to
// receive its first record.
void AccountBookForm::applySideRule() {
  const bool any = !records().empty();
  enable({&menu.editEntry, &menu.deleteRecord, &menu.search, &menu.searchNext, &menu.searchPrevious,
          &menu.total, &menu.categoryTotals, &menu.monthlyTotals, &menu.weekTotal, &menu.rangeTotal,
          &menu.balance, &menu.monthlyBalance, &menu.weekBalance},
         any);
  enableMoves(any);
}

void AccountBookForm::applyEntryStart() {
  enable({&menu.newEntry, &menu.editEntry, &menu.deleteRecord, &menu.total}, false);
  enableMoves(false);
  menu.save.setEnabled(true);
  applyFieldRule();
}

// Reads the table as it is now, so it has to follow any change the entry made to it.
void AccountBookForm::applyEntryEnd() {
  const bool any = !records().empty();
  menu.newEntry.setEnabled(true);
  enable({&menu.editEntry, &menu.deleteRecord, &menu.total}, any);
  enableMoves(any);
  menu.save.setEnabled(false);
}

// Depends on both entryMode and currentField, so callers set these first. Names used before are
// offered in fields 1 and 2, dates in field 3, and moves only while browsing a side that has
// records.
void AccountBookForm::applyFieldRule() {
  const bool entering = entryMode != EntryMode::Browse;
  menu.fromHistory.setEnabled(entering && (currentField == 1 || currentField == 2));
  enable({&menu.calendarDate, &menu.today}, entering && currentField == 3);
  const bool canMove = !entering && !records().empty();
  enableMoves(canMove);
}

}  // namespace app::accounts
