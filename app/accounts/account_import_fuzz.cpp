// Any bytes as a file or clipboard text to import and as search_histry.dat:
// the readers answer without crashing, reading out of bounds or hanging;
// every imported record is what its line in the data file reads back as, and
// no more are taken than there is room for; the keyword list holds at most a
// hundred keywords, none empty, and reads back from the text it is written as.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/accounts/record_import.h"
#include "app/accounts/record_line.h"
#include "app/accounts/search_keywords.h"
#include "base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace app::accounts;
  const std::u16string text =
      base::decodeText(std::string_view(reinterpret_cast<const char*>(data), size));

  for (auto import : {importFileText, importClipboardText}) {
    for (size_t room : {kMaxRecords, size_t{2}}) {
      const ImportedRecords imported = import(text, room);
      if (imported.records.size() > room) __builtin_trap();
      if (parseRecords(imported.block) != imported.records) __builtin_trap();
    }
  }

  const auto keywords = parseSearchKeywords(text);
  if (keywords.size() > SearchKeywordList::kCapacity) __builtin_trap();
  for (const auto& keyword : keywords) {
    if (keyword.empty()) __builtin_trap();
  }
  if (parseSearchKeywords(searchKeywordsText(keywords)) != keywords) __builtin_trap();
  return 0;
}
