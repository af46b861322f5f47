/*
 * Reads server names in two steps: the file's bytes are fetched, then decoded, split into lines
 * and trimmed, in file order.
 */
#include "app/netsync/server_list.h"

#include "base/files.h"
#include "base/text.h"

namespace app::netsync {

std::vector<std::u16string> serverNamesOf(std::string_view fileBytes) {
  std::vector<std::u16string> names;
  for (const std::u16string& line : base::splitLines(base::decodeText(fileBytes))) {
    std::u16string name = base::trim(line);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::optional<std::vector<std::u16string>> readServerList(std::u16string_view path) {
  const std::optional<std::string> bytes = base::readBytes(path);
  // An unreadable file gives nullopt, a blank one an empty list.
  if (!bytes) return std::nullopt;
  return serverNamesOf(*bytes);
}

}  // namespace app::netsync
