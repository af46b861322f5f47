#include "app/lore/roku_binding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "app/lore/library_functions.h"
#include "base/ansi_codec.h"
#include "base/text.h"

namespace app::lore {
namespace {

constexpr size_t kFieldBytes = 12;

}  // namespace

RokuBinding::RokuBinding(std::u16string fileName) : fileName_(std::move(fileName)) {}

std::optional<std::u16string> RokuBinding::getroku(const base::Date& date) {
  if (getroku_ == nullptr) {
    const auto f = loadFunctions(library_, fileName_, {"Getroku"}, failure_);
    if (!f) return std::nullopt;
    getroku_ = functionAt<decltype(&::Getroku)>((*f)[0]);
  }
  // Both fields are blank-padded and NUL-terminated one byte past their end,
  // so the library can neither read nor write beyond them.
  std::array<char, kFieldBytes + 1> dateField{};
  std::array<char, kFieldBytes + 1> resultField{};
  std::memset(dateField.data(), ' ', kFieldBytes);
  std::memset(resultField.data(), ' ', kFieldBytes);
  const std::string slashed = base::toUtf8(base::formatSlashed(date));  // ASCII digits
  std::memcpy(dateField.data(), slashed.data(), std::min(slashed.size(), kFieldBytes));
  getroku_(dateField.data(), resultField.data());
  return base::ansiToUtf16(std::string_view(resultField.data(), std::strlen(resultField.data())));
}

}  // namespace app::lore
