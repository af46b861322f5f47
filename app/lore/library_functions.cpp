/*
 * Loads a library and resolves a list of names as all or nothing: the first name that is missing
 * ends the search, and the caller gets either a full list of addresses or a message.
 */
#include "app/lore/library_functions.h"

#include "base/text.h"

namespace app::lore {

std::optional<std::vector<void*>> loadFunctions(platform::SharedLibrary& library,
                                                std::u16string_view fileName,
                                                std::initializer_list<const char*> names,
                                                std::u16string& failure) {
  const std::u16string file(fileName);
  if (!library.load(file)) {
    failure = file + u" を読み込めません: " + library.error();
    return std::nullopt;
  }
  std::vector<void*> addresses;
  for (const char* name : names) {
    void* address = library.symbol(name);
    if (address == nullptr) {
      failure = file + u" に関数 " + base::fromUtf8(name) + u" がありません";
      // The addresses found so far point into the library, so they are dropped together with it.
      library.unload();
      return std::nullopt;
    }
    addresses.push_back(address);
  }
  // Wipes the message of an earlier failed attempt, since callers read a non-empty text as a
  // failure.
  failure.clear();
  return addresses;
}

}  // namespace app::lore
