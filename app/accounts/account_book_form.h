// The account book window "簡易家計簿": one side of the book (expenses or
// income) shown a record at a time in four fields, records added, edited and
// deleted by keyboard, and the totals of the 計算 menu. Every field says its
// label and text when it gets the focus; every move says where it went.
//
// Its files: account_book_form.cpp (opening, closing, focus and speech, the
// side list, the menu's handlers, which commands are enabled),
// account_book_menu.* (the menu bar), account_book_moves.cpp (showing, moving
// and jumping), account_book_entry.cpp (new, edit, save, cancel, delete,
// pasted dates, the names used before), account_book_data_sets.cpp (switching to another year's file). The 計算 menu
// (account_book_reports.*), the entries from a file or the clipboard
// (account_book_import.*) and the record search (account_book_search.*) are
// commands of their own that see the window through AccountBookView.
#pragma once

#include <memory>
#include <string>

#include "app/accounts/account_book.h"
#include "app/accounts/account_book_import.h"
#include "app/accounts/account_book_menu.h"
#include "app/accounts/account_book_reports.h"
#include "app/accounts/account_book_search.h"
#include "app/accounts/account_book_view.h"
#include "app/core/application.h"
#include "ui/form.h"

namespace app::accounts {

enum class EntryMode { Browse, New, Edit };

class AccountBookForm : public ui::Form, public AccountBookView {
 public:
  // `calendarDate` is the date selected in the main window: a new entry is
  // dated with it.
  AccountBookForm(ui::Host& host, core::Application& app, const base::Date& calendarDate);

  void load() override;
  void closing() override;
  bool closeRequested() override;

  // Controls in tab order, each after its label.
  ui::Label sideLabel{*this, u"sideLabel", u"収入・支出の選択"};
  ui::ListBox sideList{*this, u"sideList"};
  ui::Label itemLabel{*this, u"itemLabel", u"品名"};
  ui::TextBox itemField{*this, u"itemField"};  // field 1
  ui::Label categoryLabel{*this, u"categoryLabel", u"カテゴリ"};
  ui::TextBox categoryField{*this, u"categoryField"};  // field 2
  ui::Label dateLabel{*this, u"dateLabel", u"日付"};
  ui::TextBox dateField{*this, u"dateField"};  // field 3
  ui::Label amountLabel{*this, u"amountLabel", u"金額"};
  ui::TextBox amountField{*this, u"amountField"};  // field 4
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  AccountBookMenu menu{menuBar()};

  // State shared with the totals, imports and searches.
  AccountBook& book() override { return book_; }
  AccountSide side() const override { return side_; }
  RecordTable& records() { return book_.records(side_); }
  const RecordTable& records() const { return book_.records(side_); }
  size_t CurrentRecordNumber = 1;
  EntryMode entryMode = EntryMode::Browse;
  int currentField = 0;  // 0 the side list, 1-4 the field that last had the focus
  bool changed() const { return changed_; }
  bool browsing() const override { return entryMode == EntryMode::Browse; }
  int lastField() const override { return currentField; }
  std::u16string fieldText(int n) override { return field(n).text(); }
  size_t shownRecord() const override { return CurrentRecordNumber; }
  void showRecordNumber(size_t n) override;
  void focusItemField() override;
  void showFirstRecord() override;
  void sayTableFull() override;

  // The record's texts in the four fields (empty beyond the table); it becomes
  // the side's last shown record.
  void showRecord(size_t n);
  // Speaks where a move went: the number and 品名 in field 1, the field's text
  // in the others.
  void speakAfterMove();

  // Moves while browsing; during an entry they only speak.
  void moveNext();
  void movePrevious();
  void moveFirst();
  void moveLast();
  void jumpToNumber();

  void startNewEntry();
  void startEdit();
  void saveEntry();
  void cancelEntry();
  void deleteShownRecord();
  void pasteCalendarDate();
  void pasteToday();
  // Ctrl+H in 品名 or カテゴリ during an entry: a name used before.
  void fillFromHistory();
  void setWeekStart(int day);
  // Closes while browsing; during an entry presses Cancel instead.
  void closeOrCancel();

  // データの切り替え: the side's data set `number` (1-20, newest year first).
  void switchDataSet(size_t number);
  // Entries appended from a text file or the clipboard.
  void importFile() { import_.importFile(); }
  void importClipboard() { import_.importClipboard(); }

  // The search window (Ctrl+F), then searching again with its keyword
  // (Ctrl+Down, Ctrl+Up).
  void openSearch() { search_.openSearch(); }
  void searchForward() { search_.searchForward(); }
  void searchBackward() { search_.searchBackward(); }
  const AccountSearch& recordSearch() const { return search_; }

  // The 計算 menu.
  void showTotal() { reports_.showTotal(); }
  void showCategoryTotals() { reports_.showCategoryTotals(); }
  void showMonthlyTotals() { reports_.showMonthlyTotals(); }
  void showWeekTotal() { reports_.showWeekTotal(); }
  void showRangeTotal() { reports_.showRangeTotal(); }
  void showBalance() { reports_.showBalance(); }
  void showMonthlyBalance() { reports_.showMonthlyBalance(); }
  void showWeekBalance() { reports_.showWeekBalance(); }

 private:
  void layout();
  void buildDataSwitchMenu();
  void connectEvents();
  void connectMenu();
  void fieldKeyDown(ui::KeyEvent& e);
  ui::TextBox& field(int n);
  ui::Label& fieldLabel(int n);

  void fieldGotFocus(int n);
  void sideListGotFocus();
  void switchSide();
  void setFieldsVisible(bool visible);
  void emptyFields();
  void setEntryControls(bool entering);
  void startEntry(EntryMode mode);
  void endEntry();
  void sayWriteFailure();

  // Which commands are enabled: by the side's records, at the start and end of
  // an entry, by the focused field and when the side list gets the focus.
  void applySideRule();
  void applyEntryStart();
  void applyEntryEnd();
  void applyFieldRule();
  void enable(std::initializer_list<ui::MenuItem*> items, bool enabled);
  void enableMoves(bool enabled);

  core::Application& app_;
  AccountBook book_;
  base::Date calendarDate_;
  AccountSide side_ = AccountSide::Expense;
  AccountSide sideShownBefore_ = AccountSide::Expense;
  size_t numberBeforeEntry_ = 0;
  bool changed_ = false;
  AccountReports reports_{host(), app_, *this};
  AccountSearch search_{host(), app_, *this};
  AccountImport import_{host(), app_, *this};
};

}  // namespace app::accounts
