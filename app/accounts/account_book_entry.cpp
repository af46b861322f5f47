// Entering records: new and edit, save with its checks, cancel, delete, and
// the dates pasted into the date field, the names used before.
#include "app/accounts/account_book_form.h"
#include "app/accounts/account_messages.h"
#include "app/accounts/amount_text.h"
#include "app/accounts/calendar_pick_form.h"
#include "app/accounts/history_form.h"
#include "app/accounts/record_line.h"
#include "base/text.h"

namespace app::accounts {

namespace {

void refuse(ui::Host& host, const std::u16string& text) {
  host.messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
}

}  // namespace

// The shown number is kept for cancelEntry(). The mode is set before applyEntryStart(), whose
// field rule reads it, and changed_ is cleared so that earlier changes to the fields do not count
// as typing.
void AccountBookForm::startEntry(EntryMode mode) {
  numberBeforeEntry_ = CurrentRecordNumber;
  entryMode = mode;
  applyEntryStart();
  changed_ = false;
  setEntryControls(true);
  setFieldsVisible(true);
}

void AccountBookForm::startNewEntry() {
  if (entryMode != EntryMode::Browse) return;
  if (book_.isFull(side_)) return sayTableFull();
  startEntry(EntryMode::New);
  // The number points one past the table, 4 when there are three records, until saveEntry() adds
  // the record or cancelEntry() puts the old number back.
  CurrentRecordNumber = records().size() + 1;
  emptyFields();
  dateField.setText(base::formatSlashed(calendarDate_));
  focusItemField();
}

void AccountBookForm::startEdit() {
  if (entryMode != EntryMode::Browse || CurrentRecordNumber < 1 ||
      CurrentRecordNumber > records().size()) {
    return;
  }
  startEntry(EntryMode::Edit);
  focusItemField();
}

// All checks run before anything is altered, so a refused entry stays open with its texts. The
// first field found empty, in field order, decides the message; the date and amount are parsed
// only when all four are filled.
void AccountBookForm::saveEntry() {
  if (entryMode == EntryMode::Browse) return;
  const struct {
    const ui::TextBox& field;
    const char16_t* message;
  } required[] = {{itemField, u"品名が空欄です"},
                  {categoryField, u"カテゴリ名が空欄です"},
                  {dateField, u"日付が空欄です"},
                  {amountField, u"金額が空欄です"}};
  for (const auto& r : required) {
    if (r.field.text().empty()) return refuse(host(), r.message);
  }
  if (!base::parseDate(dateField.text())) return refuse(host(), u"日付の書き方が不正です");
  const auto amount = typedAmount(amountField.text());
  if (!amount) return refuse(host(), u"金額欄には半角の数字を入力して下さい");

  RecordTable& table = records();
  const bool adding = entryMode == EntryMode::New;
  setEntryControls(false);
  // An edit without changes skips the table, the name lists and the file. A new entry is stored
  // whatever changed_ says.
  if (changed_ || adding) {
    AccountRecord record{storableField(itemField.text()), storableField(categoryField.text()),
                         dateField.text(), *amount};
    // The names are remembered while the record still holds them; below it is moved into the
    // table.
    book_.rememberNames(side_, record.itemName, record.category);
    if (adding) {
      table.push_back(std::move(record));
      CurrentRecordNumber = table.size();
    } else {
      table[CurrentRecordNumber - 1] = std::move(record);
    }
    // A failed write is reported, but the entry still ends and the record stays in the table, so a
    // later successful write of this side includes it.
    if (!book_.rewriteSide(side_)) sayWriteFailure();
  }
  // The mode has to be Browse before focusItemField(), whose speech and command rules depend on
  // it. applyEntryEnd() comes after the table was updated, so the first record of an empty side
  // enables editing, deleting and moving.
  entryMode = EntryMode::Browse;
  applyEntryEnd();
  changed_ = false;
  showRecord(CurrentRecordNumber);
  focusItemField();
}

// Typed text is dropped by showing the earlier record again. The table was not touched during the
// entry, so there is nothing to undo there.
void AccountBookForm::cancelEntry() {
  if (entryMode == EntryMode::Browse) return;
  entryMode = EntryMode::Browse;
  applyEntryEnd();
  setEntryControls(false);
  CurrentRecordNumber = numberBeforeEntry_;
  showRecord(CurrentRecordNumber);
  focusItemField();
}

void AccountBookForm::deleteShownRecord() {
  if (entryMode != EntryMode::Browse || CurrentRecordNumber < 1 ||
      CurrentRecordNumber > records().size()) {
    return;
  }
  const size_t deleted = CurrentRecordNumber;
  if (!book_.deleteRecord(side_, deleted)) sayWriteFailure();
  const size_t count = records().size();
  if (count > 0) {
    if (deleted >= count) CurrentRecordNumber = deleted > 1 ? deleted - 1 : 1;
    showRecord(CurrentRecordNumber);
    std::u16string said = base::toText(static_cast<int64_t>(CurrentRecordNumber));
    // Field 0 is the side list, which has no text box, so then the number alone is spoken.
    if (currentField > 0) said += std::u16string(base::kCrLf) + field(currentField).text();
    app_.speech.speak(said);
  } else {
    app_.speech.speak(u"データがありません");
    emptyFields();
  }
  // Deleting the last record leaves the table empty, and the commands that need a record have to
  // be disabled.
  applySideRule();
  itemField.focus();
}

void AccountBookForm::sayTableFull() {
  refuse(host(), u"データは" + base::toText(static_cast<int64_t>(kMaxRecords)) +
                     u"件までしか登録できません");
}

void AccountBookForm::sayWriteFailure() {
  showWriteFailure(host(), book_.dataFile(side_));
}

void AccountBookForm::pasteCalendarDate() {
  // Field 3 is the date, so field(currentField) below is dateField. Closing the calendar without a
  // choice leaves its text as it was.
  if (entryMode == EntryMode::Browse || currentField != 3) return;
  CalendarPickForm calendar(host(), app_.today());
  if (const auto date = calendar.choose()) field(currentField).setText(base::formatSlashed(*date));
}

void AccountBookForm::pasteToday() {
  if (entryMode == EntryMode::Browse) return;
  dateField.setText(base::formatSlashed(app_.today()));
  app_.speech.speak(u"今日の日付を貼り付け");
}

void AccountBookForm::fillFromHistory() {
  // Field 1 takes its choices from the item names and field 2 from the categories; the other
  // fields have no list of used names. No choice leaves the field unchanged.
  if (entryMode == EntryMode::Browse || (currentField != 1 && currentField != 2)) return;
  const HistoryList& used = currentField == 1 ? book_.itemNames(side_) : book_.categories(side_);
  HistoryForm window(host(), used.names());
  if (const auto name = window.choose()) field(currentField).setText(*name);
}

}  // namespace app::accounts
