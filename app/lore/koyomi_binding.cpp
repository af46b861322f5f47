/*
 * Calls functions of a library that is loaded on demand. Each public function hands a member
 * pointer to call(), which gets the function table from bind() and calls through it. The table is
 * filled in one step and then kept for later calls; while it is empty, each call tries the load
 * again and returns nothing if that fails, with the reason left in failure_.
 */
#include "app/lore/koyomi_binding.h"

#include <utility>

#include "app/lore/library_functions.h"

namespace app::lore {

Koyomi1Binding::Koyomi1Binding(std::u16string fileName) : fileName_(std::move(fileName)) {}

const Koyomi1Binding::Functions* Koyomi1Binding::bind() {
  if (functions_) return &*functions_;
  const auto f = loadFunctions(library_, fileName_, {"setset", "geturei", "moon", "sun"}, failure_);
  if (!f) return nullptr;
  // The indexes follow the order of the names passed to loadFunctions above, so a change to one
  // needs the same change to the other.
  functions_ = Functions{functionAt<decltype(Functions::setset)>((*f)[0]),
                         functionAt<decltype(Functions::geturei)>((*f)[1]),
                         functionAt<decltype(Functions::moon)>((*f)[2]),
                         functionAt<decltype(Functions::sun)>((*f)[3])};
  return &*functions_;
}

template <typename Fn, typename... Args>
std::optional<double> Koyomi1Binding::call(Fn Functions::*fn, Args... args) {
  const Functions* f = bind();
  if (f == nullptr) return std::nullopt;
  return (f->*fn)(args...);
}

std::optional<double> Koyomi1Binding::setset(double latitude, double longitude, double height,
                                             int year, int month, int day) {
  return call(&Functions::setset, latitude, longitude, height, year, month, day);
}

std::optional<double> Koyomi1Binding::geturei(int hour) {
  return call(&Functions::geturei, hour);
}

std::optional<double> Koyomi1Binding::moon(int index) {
  return call(&Functions::moon, index);
}

std::optional<double> Koyomi1Binding::sun(int index) {
  return call(&Functions::sun, index);
}

}  // namespace app::lore
