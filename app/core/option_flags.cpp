/*
 * Holds the default switches and moves all of them between memory and a file of 16-bit records.
 */
#include "app/core/option_flags.h"

#include <vector>

#include "base/files.h"

namespace app::core {

OptionFlags::OptionFlags() {
  set(Flag::ExitAfterStartOption, true);
  set(Flag::SpeakOnFocus, true);
}

// Going back to the defaults first means missing records get them and nothing survives from an
// earlier load.
bool OptionFlags::loadOrCreate(const std::u16string& path) {
  *this = OptionFlags();
  if (!base::fileExists(path)) return save(path);
  if (auto records = base::readInt16Records(path, kFlagCount)) {
    for (size_t i = 0; i < records->size(); ++i) values_[i] = (*records)[i] != 0 ? 1 : 0;
  }
  return true;
}

bool OptionFlags::save(const std::u16string& path) const {
  return base::writeInt16Records(path, std::vector<int16_t>(values_.begin(), values_.end()));
}

}  // namespace app::core
