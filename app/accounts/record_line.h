// The record files: one record per line, the four fields joined by commas,
// no quoting ("昼食,食費,2024/05/01,850").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/accounts/account_record.h"

namespace app::accounts {

// A line of a record file. Fields after the fourth are ignored; missing ones
// are empty (amount 0), so a short line keeps what it holds.
AccountRecord parseRecordLine(std::u16string_view line);

// The records of a record file's text, empty lines skipped.
RecordTable parseRecords(std::u16string_view text);

// A record as its file line, without the line end.
std::u16string recordLine(const AccountRecord& record);

// The whole file text: every record's line followed by CR LF.
std::u16string recordsText(const RecordTable& records);

// A typed item name or category as it can be stored: a comma would split the
// record when the file is read again, so it becomes "，".
std::u16string storableField(std::u16string_view text);

// Reads a record file; a missing file gives no records.
RecordTable readRecordFile(std::u16string_view path);

}  // namespace app::accounts
