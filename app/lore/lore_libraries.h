// The two outside libraries of the calendar lore window, bound by file name
// at their first call and kept for the program's run.
#pragma once

#include "app/lore/koyomi_binding.h"
#include "app/lore/roku_binding.h"

namespace app::lore {

struct LoreLibraries {
  Koyomi1Binding koyomi;
  RokuBinding roku;
};

}  // namespace app::lore
