#include "app/lore/koyomi_binding.h"

#include <utility>

#include "base/text.h"

namespace app::lore {

namespace {

template <typename Fn>
bool bindFunction(platform::SharedLibrary& library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(library.symbol(name));
  return fn != nullptr;
}

}  // namespace

Koyomi1Binding::Koyomi1Binding(std::u16string fileName) : fileName_(std::move(fileName)) {}

const Koyomi1Binding::Functions* Koyomi1Binding::bind() {
  if (functions_) return &*functions_;
  if (!library_.load(fileName_)) {
    failure_ = fileName_ + u" を読み込めません: " + library_.error();
    return nullptr;
  }
  Functions f{};
  const char* missing = !bindFunction(library_, "setset", f.setset)     ? "setset"
                        : !bindFunction(library_, "geturei", f.geturei) ? "geturei"
                        : !bindFunction(library_, "moon", f.moon)       ? "moon"
                        : !bindFunction(library_, "sun", f.sun)         ? "sun"
                                                                        : nullptr;
  if (missing != nullptr) {
    failure_ = fileName_ + u" に関数 " + base::fromUtf8(missing) + u" がありません";
    library_.unload();
    return nullptr;
  }
  failure_.clear();
  functions_ = f;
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
