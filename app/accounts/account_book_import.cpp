// Entries appended at once from a text file or from the clipboard.
#include "app/accounts/account_book_form.h"
#include "app/accounts/account_messages.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

void AccountBookForm::importFile() {
  if (entryMode != EntryMode::Browse) return;
  const auto path = host().openFileDialog({});
  if (!path) return;
  const auto bytes = base::fileExists(*path) ? base::readBytes(*path) : std::nullopt;
  if (!bytes) {
    host().messageBox(u"指定された" + *path + u"のファイルは見つかりません", ui::Buttons::Ok,
                      ui::Icon::None, u"エラー");
    return;
  }
  const std::u16string target = book_.dataFile(side_);
  // A folder that cannot be written shows up when the entries are appended.
  if (!base::fileExists(target)) (void)base::replaceFile(target, "");
  registerImport(importFileText(base::decodeText(*bytes), roomForRecords()));
}

void AccountBookForm::importClipboard() {
  if (entryMode != EntryMode::Browse) return;
  registerImport(importClipboardText(host().clipboardText(), roomForRecords()));
}

// A file written elsewhere may hold more than the table takes: no room then.
size_t AccountBookForm::roomForRecords() const {
  const size_t held = records().size();
  return held < kMaxRecords ? kMaxRecords - held : 0;
}

// The entries go to the end of the data file (all of them or, when that
// fails, none: the file stays as it was) and of the table; the shown
// record stays, except on a side that had none: it shows the first.
void AccountBookForm::registerImport(const ImportedRecords& imported) {
  if (!imported.records.empty()) {
    const bool hadNone = records().empty();
    if (!book_.appendRecords(side_, imported.block, imported.records)) {
      return showWriteFailure(host(), book_.dataFile(side_));
    }
    app_.speech.speak(base::toText(static_cast<int64_t>(imported.records.size())) +
                      u"件登録しました");
    if (hadNone) {
      CurrentRecordNumber = 1;
      setFieldsVisible(true);
      showRecord(CurrentRecordNumber);
      applySideRule();
    }
  } else if (!imported.leftOver) {
    app_.speech.speak(u"登録データはありません");
  }
  if (imported.leftOver) sayTableFull();
}

}  // namespace app::accounts
