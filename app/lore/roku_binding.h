// The six-day library Rokudll2, bound by file name at the first call of its
// function Getroku. A library that cannot be loaded, or that lacks the
// function, makes every call return nothing, and failure() says why; the next
// call tries again.
#pragma once

#include <optional>
#include <string>

#include "base/dates.h"
#include "platform/shared_library.h"
#include "roku/getroku.h"

namespace app::lore {

class RokuBinding {
 public:
  // The library's file name ("Rokudll2.dll" on Windows, found in the
  // program's folder first) or a path to it.
  explicit RokuBinding(std::u16string fileName = platform::sharedLibraryFileName(u"Rokudll2"));

  // Calls Getroku with the date as "yyyy/mm/dd" in a 12-character field and
  // returns its 12-character result field turned back into text: the six-day
  // name, "閏" or a space, a space, then the old-calendar "mm/dd".
  std::optional<std::u16string> getroku(const base::Date& date);

  const std::u16string& failure() const { return failure_; }

 private:
  std::u16string fileName_;
  platform::SharedLibrary library_;
  decltype(&::Getroku) getroku_ = nullptr;
  std::u16string failure_;
};

}  // namespace app::lore
