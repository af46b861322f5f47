/*
 * Reads amounts leniently or strictly. leadingValue takes whatever number opens the text, and
 * amountFromText rounds it and holds it to the 32-bit range, so it gives an amount for any text.
 * roundedNumber instead needs base::parseNumber to accept the text and refuses what does not fit;
 * typedAmount and importedAmount each add a check of their own to it.
 */
#include "app/accounts/amount_text.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/numbers.h"

namespace app::accounts {
namespace {

bool skipped(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}
bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Walks the text one significant character at a time, stepping over blanks.
class Cursor {
 public:
  explicit Cursor(std::u16string_view text) : text_(text) { skip(); }
  // The null character at the end is no digit, sign or point, so the readers stop there without
  // testing for the end themselves.
  char16_t peek() const { return i_ < text_.size() ? text_[i_] : u'\0'; }
  void advance() {
    ++i_;
    skip();
  }

 private:
  void skip() {
    while (i_ < text_.size() && skipped(text_[i_])) ++i_;
  }
  std::u16string_view text_;
  size_t i_ = 0;
};

constexpr double kMinAmount = std::numeric_limits<int32_t>::min();
constexpr double kMaxAmount = std::numeric_limits<int32_t>::max();

}  // namespace

double leadingValue(std::u16string_view text) {
  Cursor at(text);
  std::string number;  // the accepted characters, ready for strtod
  if (at.peek() == u'+' || at.peek() == u'-') {
    number += static_cast<char>(at.peek());
    at.advance();
  }
  size_t digits = 0;
  auto takeDigits = [&](std::string& into) {
    size_t n = 0;
    while (isDigit(at.peek())) {
      into += static_cast<char>(at.peek());
      at.advance();
      ++n;
    }
    return n;
  };
  digits += takeDigits(number);
  if (at.peek() == u'.') {
    number += '.';
    at.advance();
    digits += takeDigits(number);
  }
  // Digits on either side of the point count, so ".5" is a number, while a lone sign or point is
  // 0.
  if (digits == 0) return 0.0;
  const char16_t e = at.peek();
  if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
    at.advance();
    std::string exponent = "e";
    if (at.peek() == u'+' || at.peek() == u'-') {
      exponent += static_cast<char>(at.peek());
      at.advance();
    }
    // An exponent without digits is dropped, so "12E" is 12. The marker is always written as "e"
    // because strtod does not take D: "2D2" becomes "2e2", which is 200.
    if (takeDigits(exponent) > 0) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

int32_t amountFromText(std::u16string_view text) {
  const double value = std::nearbyint(leadingValue(text));
  if (std::isnan(value)) return 0;
  // The limits are applied before the cast, since converting a double outside the range of int32_t
  // is undefined. A huge exponent that strtod turns into infinity ends here as well.
  if (value <= kMinAmount) return std::numeric_limits<int32_t>::min();
  if (value >= kMaxAmount) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

namespace {

// A number whose rounded value fits in 32 bits.
std::optional<int32_t> roundedNumber(std::u16string_view text) {
  const auto value = base::parseNumber(text);
  if (!value) return std::nullopt;
  const double rounded = std::nearbyint(*value);
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(rounded >= kMinAmount && rounded <= kMaxAmount)) return std::nullopt;
  return static_cast<int32_t>(rounded);
}

}  // namespace

std::optional<int32_t> typedAmount(std::u16string_view text) {
  if (base::normalizeDigits(text) != text) return std::nullopt;  // full-width digits or signs
  return roundedNumber(text);
}

std::optional<int32_t> importedAmount(std::u16string_view text) {
  const auto amount = roundedNumber(text);
  if (!amount || amountFromText(text) != *amount) return std::nullopt;
  return amount;
}

}  // namespace app::accounts
