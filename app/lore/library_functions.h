// Loading a library by file name and looking up its functions, with the
// failure put in words for the user.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared_library.h"

namespace app::lore {

// Loads `fileName` into `library` and looks up every name, returning their
// addresses in the same order. When the library cannot be loaded or lacks a
// function, `failure` says which, the library is unloaded and nothing is
// returned; otherwise `failure` is emptied.
std::optional<std::vector<void*>> loadFunctions(platform::SharedLibrary& library,
                                                std::u16string_view fileName,
                                                std::initializer_list<const char*> names,
                                                std::u16string& failure);

// A looked-up address as the function type it has.
template <typename Fn>
Fn functionAt(void* address) {
  return reinterpret_cast<Fn>(address);
}

}  // namespace app::lore
