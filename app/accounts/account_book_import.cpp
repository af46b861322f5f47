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
  registerImport(importFileText(base::decodeText(*bytes), kMaxRecords - records().size()));
}

void AccountBookForm::importClipboard() {
  if (entryMode != EntryMode::Browse) return;
  registerImport(importClipboardText(host().clipboardText(), kMaxRecords - records().size()));
}

// The entries go to the end of the data file and of the table; the shown
// record stays, except on a side that had none: it shows the first.
void AccountBookForm::registerImport(const ImportedRecords& imported) {
  if (!imported.records.empty()) {
    const std::u16string target = book_.dataFile(side_);
    if (!base::appendText(target, imported.block)) return showWriteFailure(host(), target);
    RecordTable& table = records();
    const bool hadNone = table.empty();
    table.insert(table.end(), imported.records.begin(), imported.records.end());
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
