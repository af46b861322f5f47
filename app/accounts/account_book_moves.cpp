// Showing a record, moving through the side's records and jumping to one.
#include <cmath>

#include "app/accounts/account_book_form.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::accounts {

namespace {
std::u16string numberText(size_t n) {
  return base::toText(static_cast<int64_t>(n));
}
}  // namespace

// Record numbers count from 1, so n = 3 shows table[2], while 0 or a number past the end blanks
// the fields. The amount needs its own range test, since the empty record's amount is a number and
// would otherwise appear as one. CurrentRecordNumber is left alone: callers set it themselves.
void AccountBookForm::showRecord(size_t n) {
  const RecordTable& table = records();
  const AccountRecord shown = n >= 1 && n <= table.size() ? table[n - 1] : AccountRecord{};
  itemField.setText(shown.itemName);
  categoryField.setText(shown.category);
  dateField.setText(shown.entryDate);
  amountField.setText(n >= 1 && n <= table.size() ? base::toText(shown.amount) : u"");
  book_.lastShown(side_) = n;
}

void AccountBookForm::showRecordNumber(size_t n) {
  CurrentRecordNumber = n;
  showRecord(n);
}

void AccountBookForm::showFirstRecord() {
  CurrentRecordNumber = 1;
  setFieldsVisible(true);
  showRecord(CurrentRecordNumber);
  applySideRule();
}

// Speaks nothing while the side list is current (field 0).
void AccountBookForm::speakAfterMove() {
  if (currentField == 1) {
    app_.speech.speak(numberText(CurrentRecordNumber) + std::u16string(base::kCrLf) +
                      itemField.text());
  } else if (currentField >= 2) {
    app_.speech.speak(field(currentField).text());
  }
}

void AccountBookForm::moveNext() {
  if (entryMode == EntryMode::Browse) {
    // Also true on an empty side (0 >= 0), which therefore says only that the end is reached.
    if (CurrentRecordNumber >= records().size()) {
      app_.speech.speak(u"エンド");
    } else {
      showRecord(++CurrentRecordNumber);
    }
  }
  // Spoken even when no move took place, so at the end the user hears the record they are still
  // on.
  speakAfterMove();
}

void AccountBookForm::movePrevious() {
  if (entryMode == EntryMode::Browse) {
    // Stops at 1 as well as 0, so the unsigned number never wraps round.
    if (CurrentRecordNumber < 2) {
      app_.speech.speak(u"トップ");
    } else {
      showRecord(--CurrentRecordNumber);
    }
  }
  speakAfterMove();
}

void AccountBookForm::moveFirst() {
  if (entryMode == EntryMode::Browse && !records().empty()) {
    CurrentRecordNumber = 1;
    showRecord(CurrentRecordNumber);
  }
  speakAfterMove();
}

void AccountBookForm::moveLast() {
  if (entryMode == EntryMode::Browse && !records().empty()) {
    CurrentRecordNumber = records().size();
    showRecord(CurrentRecordNumber);
  }
  speakAfterMove();
}

void AccountBookForm::jumpToNumber() {
  const std::u16string count = numberText(records().size());
  const auto answer = host().inputBox(u"ジャンプする番号を1から" + count + u"の範囲で入れて下さい",
                                      u"デイリーフ", u"");
  const auto say = [this](const std::u16string& text) {
    host().messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
  };
  // A cancelled box and text that is no number end in the same message.
  const auto number = answer ? base::parseNumber(*answer) : std::nullopt;
  if (!number) return say(u"入力数値が不正です");
  // The dot is looked for in the text because "2.0" parses to a whole number and would pass the
  // floor test.
  if (answer->find(u'.') != std::u16string::npos || *number != std::floor(*number)) {
    return say(u"整数値を入力して下さい");
  }
  // Compared as a double before the cast, because casting a negative or huge double to size_t is
  // undefined. On an empty side no number passes.
  if (*number < 1 || *number > static_cast<double>(records().size())) {
    return say(u"1から" + count + u"の範囲の数値を入れて下さい");
  }
  CurrentRecordNumber = static_cast<size_t>(*number);
  showRecord(CurrentRecordNumber);
  itemField.focus();
  speakAfterMove();
}

}  // namespace app::accounts
