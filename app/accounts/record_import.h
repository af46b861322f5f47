// Many entries at once, from a text file or from the clipboard: lines of the
// record format ("昼食,食費,2024/05/01,850"). Each accepted line becomes a
// record and a line of the block that is appended to the data file; the
// lines that fail the checks are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/accounts/account_record.h"

namespace app::accounts {

struct ImportedRecords {
  RecordTable records;
  std::u16string block;   // their lines for the data file, each ending in CR LF
  bool leftOver = false;  // acceptable lines remained when `room` was used up
};

// A text file's lines (CR LF, LF or CR). A line is accepted when it has at
// least four comma-separated fields, the first three not empty, and the
// fourth an amount (importedAmount). A date in the numeric forms stays as it
// is; one like "2024年5月1日" or "2024年5月1日(水)" is written "2024/05/01";
// any other text skips the line. Fields after the fourth are dropped. At most
// `room` records are taken.
ImportedRecords importFileText(std::u16string_view text, size_t room);

// The clipboard's text. Nothing when it holds no comma after its first
// character. Otherwise a line is accepted when it has at least four fields,
// the first two not empty, the third a date in the numeric forms only and the
// fourth an amount; it goes to the block as it stands, all its fields kept.
// At most `room` records are taken.
ImportedRecords importClipboardText(std::u16string_view text, size_t room);

}  // namespace app::accounts
