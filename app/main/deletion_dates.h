// The answer to "削除する予定表の日付を入れて下さい": a year, a month or a day
// whose daily notes are deleted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::main {

struct DeletionDates {
  std::u16string prefix;       // "2001", "200107" or "20010731"
  bool wholeRange = false;     // a year or a month: every daily note under the prefix
  std::u16string description;  // "2001年", "2001年7月", "2001年7月31日"
};

// A year after 1990 (yyyy), a month (yyyymm) or a day (yyyymmdd), with "*"
// after a year or a month allowed; nothing for anything else.
std::optional<DeletionDates> parseDeletionDates(std::u16string_view answer);

// Whether a file name is a daily note's ("20010731.txt") that the dates
// cover.
bool coversDailyNote(const DeletionDates& dates, std::u16string_view fileName);

}  // namespace app::main
