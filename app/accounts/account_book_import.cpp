#include "app/accounts/account_book_import.h"

#include "app/accounts/account_messages.h"
#include "base/files.h"
#include "base/text.h"

namespace app::accounts {

void AccountImport::importFile() {
  if (!view_.browsing()) return;
  const auto path = host_.openFileDialog({});
  if (!path) return;
  const auto bytes = base::fileExists(*path) ? base::readBytes(*path) : std::nullopt;
  if (!bytes) {
    host_.messageBox(u"指定された" + *path + u"のファイルは見つかりません", ui::Buttons::Ok,
                     ui::Icon::None, u"エラー");
    return;
  }
  const std::u16string target = view_.book().dataFile(view_.side());
  // A folder that cannot be written shows up when the entries are appended.
  if (!base::fileExists(target)) (void)base::replaceFile(target, "");
  registerImport(importFileText(base::decodeText(*bytes), roomForRecords()));
}

void AccountImport::importClipboard() {
  if (!view_.browsing()) return;
  registerImport(importClipboardText(host_.clipboardText(), roomForRecords()));
}

// A file written elsewhere may hold more than the table takes: no room then.
size_t AccountImport::roomForRecords() {
  const size_t held = view_.book().records(view_.side()).size();
  return held < kMaxRecords ? kMaxRecords - held : 0;
}

// The entries go to the end of the data file (all of them or, when that
// fails, none: the file stays as it was) and of the table; the shown
// record stays, except on a side that had none: it shows the first.
void AccountImport::registerImport(const ImportedRecords& imported) {
  if (!imported.records.empty()) {
    AccountBook& book = view_.book();
    const AccountSide side = view_.side();
    const bool hadNone = book.records(side).empty();
    if (!book.appendRecords(side, imported.block, imported.records)) {
      return showWriteFailure(host_, book.dataFile(side));
    }
    app_.speech.speak(base::toText(static_cast<int64_t>(imported.records.size())) +
                      u"件登録しました");
    if (hadNone) view_.showFirstRecord();
  } else if (!imported.leftOver) {
    app_.speech.speak(u"登録データはありません");
  }
  if (imported.leftOver) view_.sayTableFull();
}

}  // namespace app::accounts
