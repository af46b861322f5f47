/*
 * Turns the lines of a text file or of the clipboard into records, together with the text block to
 * append to the data file. Both entry points share the loop in importLines, which hands each
 * non-empty line to importedLine; the Source value selects the date rule and how the stored line
 * is built. A line that fails a check is skipped and the loop goes on. A record and its stored
 * line are added together, so the two results stay in step.
 */
#include "app/accounts/record_import.h"

#include <optional>
#include <vector>

#include "app/accounts/amount_text.h"
#include "app/accounts/record_date.h"
#include "base/dates.h"
#include "base/text.h"

namespace app::accounts {
namespace {

enum class Source { File, Clipboard };

// The date an imported line is stored with, or nothing when the line is
// skipped. The clipboard takes the numeric forms alone.
std::optional<std::u16string> importedDate(const std::u16string& text, Source source) {
  if (base::parseNumericDate(text)) return text;
  if (source == Source::Clipboard) return std::nullopt;
  if (const auto date = recordDate(text)) return base::formatSlashed(*date);
  return std::nullopt;
}

// The record of one line and its text for the data file.
std::optional<std::pair<AccountRecord, std::u16string>> importedLine(std::u16string_view line,
                                                                     Source source) {
  std::vector<std::u16string> fields = base::split(line, u',');
  if (fields.size() < 4 || fields[0].empty() || fields[1].empty()) return std::nullopt;
  if (source == Source::File && fields[2].empty()) return std::nullopt;
  const auto amount = importedAmount(fields[3]);
  if (!amount) return std::nullopt;
  auto date = importedDate(fields[2], source);
  if (!date) return std::nullopt;
  std::u16string stored;
  if (source == Source::Clipboard) {
    stored = line;
  } else {
    // Only the date is rewritten. The amount keeps its typed form: "12.5" is stored as such while
    // the record holds 12.
    stored = fields[0] + u',' + fields[1] + u',' + *date + u',' + fields[3];
  }
  stored += base::kCrLf;
  // The fields are moved from only now, after the stored line has been built from them.
  return std::pair{
      AccountRecord{std::move(fields[0]), std::move(fields[1]), std::move(*date), *amount},
      std::move(stored)};
}

ImportedRecords importLines(std::u16string_view text, size_t room, Source source) {
  ImportedRecords imported;
  for (const std::u16string& line : base::splitLines(text)) {
    if (line.empty()) continue;
    auto accepted = importedLine(line, source);
    if (!accepted) continue;
    // Tested after the line has been accepted, so leftOver means a usable record was left out; bad
    // lines at the end do not set it.
    if (imported.records.size() >= room) {
      imported.leftOver = true;
      break;
    }
    imported.records.push_back(std::move(accepted->first));
    imported.block += accepted->second;
  }
  return imported;
}

}  // namespace

ImportedRecords importFileText(std::u16string_view text, size_t room) {
  return importLines(text, room, Source::File);
}

ImportedRecords importClipboardText(std::u16string_view text, size_t room) {
  // This looks at the whole text, not at each line: a comma in first place rejects good later
  // lines too.
  const size_t firstComma = text.find(u',');
  if (firstComma == std::u16string_view::npos || firstComma == 0) return {};
  return importLines(text, room, Source::Clipboard);
}

}  // namespace app::accounts
