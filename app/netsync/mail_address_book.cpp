/*
 * Decodes a book file into a list cut to its capacity, and builds the list that follows a use;
 * nothing here writes to disk.
 */
#include "app/netsync/mail_address_book.h"

#include "base/files.h"
#include "base/text.h"

namespace app::netsync {

std::vector<std::u16string> addressBookEntries(std::string_view bytes, size_t capacity) {
  std::vector<std::u16string> entries = base::splitLines(base::decodeText(bytes));
  if (entries.size() > capacity) entries.resize(capacity);
  return entries;
}

std::vector<std::u16string> readAddressBook(const std::u16string& path, size_t capacity) {
  const std::optional<std::string> bytes = base::readBytes(path);
  if (!bytes) return {};
  return addressBookEntries(*bytes, capacity);
}

std::vector<std::u16string> withMostRecent(std::vector<std::u16string> entries,
                                           const std::u16string& used, size_t capacity) {
  while (!entries.empty() && entries.size() >= capacity) entries.pop_back();
  // Comes after the trim: three entries at capacity 3 drop to two, and this brings them back to
  // three.
  entries.insert(entries.begin(), used);
  return entries;
}

}  // namespace app::netsync
