// The astronomical library koyomi1, bound by file name at the first call of
// one of its functions. A library that cannot be loaded, or that lacks one of
// the functions, makes every call return nothing, and failure() says why; the
// next call tries again.
#pragma once

#include <optional>
#include <string>

#include "koyomi/koyomi1/koyomi1.h"
#include "platform/shared_library.h"

namespace app::lore {

class Koyomi1Binding {
 public:
  // The library's file name ("koyomi1.dll" on Windows, found in the program's
  // folder first) or a path to it.
  explicit Koyomi1Binding(std::u16string fileName = platform::sharedLibraryFileName(u"koyomi1"));

  // The library's functions, with its results unchanged: `setset` sets the
  // place and date and returns the packed solar term, `geturei` the moon age
  // at an hour, `moon` and `sun` the packed time and azimuth of an event.
  std::optional<double> setset(double latitude, double longitude, double height, int year,
                               int month, int day);
  std::optional<double> geturei(int hour);
  std::optional<double> moon(int index);
  std::optional<double> sun(int index);

  // Why the library could not be used, for a message; empty after a call that
  // reached it.
  const std::u16string& failure() const { return failure_; }

 private:
  struct Functions {
    decltype(&::setset) setset;
    decltype(&::geturei) geturei;
    decltype(&::moon) moon;
    decltype(&::sun) sun;
  };

  // Loads the library and binds its functions unless done already.
  const Functions* bind();
  template <typename Fn, typename... Args>
  std::optional<double> call(Fn Functions::*fn, Args... args);

  std::u16string fileName_;
  platform::SharedLibrary library_;
  std::optional<Functions> functions_;
  std::u16string failure_;
};

}  // namespace app::lore
