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
    : ui::Form(host, u"money", u"簡易家計簿"),
      app_(app),
      book_(app.appFolder, app.holderFolder),
      calendarDate_(calendarDate) {
  layout();
  buildMenu();
  connectEvents();
  book_.mayOverwriteChangedFile = [this] { return kit::askToOverwriteChangedFile(this->host()); };
  for (AccountSide side : kSides) sideList.addItem(std::u16string(sideCaption(side)));
  setEntryControls(false);
}

void AccountBookForm::layout() {
  width = 360;
  height = 300;
  sideLabel.setBounds(8, 8, 160, 16);
  sideList.setBounds(8, 26, 160, 40);
  int y = 76;
  for (int n = 1; n <= 4; ++n, y += 44) {
    fieldLabel(n).setBounds(8, y, 344, 16);
    field(n).setBounds(8, y + 18, 344, 24);
  }
  okButton.setBounds(184, y, 80, 28);
  cancelButton.setBounds(272, y, 80, 28);
}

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
    field(n).onGotFocus = [this, n] { fieldGotFocus(n); };
    field(n).onChange = [this] { changed_ = true; };
    field(n).onKeyDown = [this](ui::KeyEvent& e) { fieldKeyDown(e); };
  }
  sideList.onGotFocus = [this] { sideListGotFocus(); };
  sideList.onChange = [this] { switchSide(); };
  sideList.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.keyCode == ui::key::kEscape && !e.ctrl && !e.alt && !e.shift) {
      e.handled = true;
      closeOrCancel();
    }
  };
  okButton.onClick = [this] { saveEntry(); };
  cancelButton.onClick = [this] { cancelEntry(); };
}

void AccountBookForm::fieldKeyDown(ui::KeyEvent& e) {
  if (e.alt || e.shift) return;
  const size_t count = records().size();
  switch (e.keyCode) {
    case ui::key::kDown:
    case ui::key::kUp:
      if (!e.ctrl) return;
      if (e.keyCode == ui::key::kDown) {
        searchForward();
      } else {
        searchBackward();
      }
      break;
    case ui::key::kPageDown:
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
    case ui::key::kEscape:
      if (e.ctrl || entryMode != EntryMode::Browse) return;
      closeOrCancel();
      break;
    default:
      return;
  }
  e.handled = true;
}

void AccountBookForm::load() {
  book_.open(app_.today());
  for (AccountSide side : kSides) {
    if (!book_.wasRead(side)) kit::reportNotRead(host(), book_.dataFile(side));
  }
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

bool AccountBookForm::closeRequested() {
  if (entryMode == EntryMode::Browse) return true;
  closeOrCancel();
  return false;
}

void AccountBookForm::closeOrCancel() {
  if (entryMode != EntryMode::Browse) {
    cancelButton.focus();
    cancelButton.click();
    return;
  }
  close();
}

void AccountBookForm::closing() {
  if (!book_.saveWeekStart()) showWriteFailure(host(), app_.appFile(u"default_week.dat"));
}

// --- focus and speech --------------------------------------------------------

void AccountBookForm::fieldGotFocus(int n) {
  currentField = n;
  if (n >= 3) host().setInputMethodOpen(field(n), false);
  applyFieldRule();
  const std::u16string& text = field(n).text();
  if (n == 1 && entryMode == EntryMode::Browse && !records().empty()) {
    app_.speech.speak(base::toText(static_cast<int64_t>(CurrentRecordNumber)) + kCrLf + u"品名" +
                      kCrLf + text);
  } else {
    app_.speech.speak(fieldLabel(n).text() + kCrLf + text);
  }
}

void AccountBookForm::sideListGotFocus() {
  currentField = 0;
  enableMoves(false);
  enable({u"mnuhistory", u"mnucalendar", u"mnutoday", u"mnusave"}, false);
  app_.speech.speak(sideLabel.text() + kCrLf + sideList.selectedItem());
}

void AccountBookForm::focusItemField() {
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
  if (selected == sideShownBefore_) return;
  side_ = selected;
  buildDataSwitchMenu();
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
}

// --- which commands are enabled ---------------------------------------------

void AccountBookForm::enable(std::initializer_list<const char16_t*> items, bool enabled) {
  for (const char16_t* item : items) menuBar().find(item)->setEnabled(enabled);
}

void AccountBookForm::enableMoves(bool enabled) {
  enable({u"mnunext", u"mnuprev", u"mnufirst", u"mnulast", u"mnujump"}, enabled);
}

void AccountBookForm::applySideRule() {
  const bool any = !records().empty();
  enable({u"mnuedit", u"mnudelete", u"mnusearch", u"mnusearchnext", u"mnusearchprev", u"mnutotal",
          u"mnucategory", u"mnumonthly", u"mnuweek", u"mnurange", u"mnubalance",
          u"mnumonthlybalance", u"mnuweekbalance"},
         any);
  enableMoves(any);
}

void AccountBookForm::applyEntryStart() {
  enable({u"mnunew", u"mnuedit", u"mnudelete", u"mnutotal"}, false);
  enableMoves(false);
  enable({u"mnusave"}, true);
  applyFieldRule();
}

void AccountBookForm::applyEntryEnd() {
  const bool any = !records().empty();
  enable({u"mnunew"}, true);
  enable({u"mnuedit", u"mnudelete", u"mnutotal"}, any);
  enableMoves(any);
  enable({u"mnusave"}, false);
}

void AccountBookForm::applyFieldRule() {
  const bool entering = entryMode != EntryMode::Browse;
  enable({u"mnuhistory"}, entering && (currentField == 1 || currentField == 2));
  enable({u"mnucalendar", u"mnutoday"}, entering && currentField == 3);
  const bool canMove = !entering && !records().empty();
  enableMoves(canMove);
}

}  // namespace app::accounts
