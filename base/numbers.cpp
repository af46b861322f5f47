/*
 * Reads numbers from text in two steps: full-width forms are folded to ASCII and scanNumber
 * measures how much is a number, then strtod converts exactly that part. strtod thus never gets to
 * apply its wider syntax, such as "0x10" or "inf". parseNumber wants the whole trimmed text to be
 * a number, while leadingNumber takes what the start offers.
 */
#include "base/numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/text.h"

namespace base {

std::u16string normalizeDigits(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out) {
    if (c >= u'０' && c <= u'９') {
      c = static_cast<char16_t>(u'0' + (c - u'０'));
    } else if (c == u'＋') {
      c = u'+';
    } else if (c == u'－') {
      c = u'-';
    } else if (c == u'．') {
      c = u'.';
    }
  }
  return out;
}

namespace {

// Length of the number syntax at the start of `s` (0 when there is none).
size_t scanNumber(std::u16string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
  // Counts digits on both sides of the point, so "5." and ".5" pass while "-" and "." end with 0.
  size_t digits = 0;
  while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++digits;
  if (i < s.size() && s[i] == u'.') {
    ++i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
    const size_t expStart = j;
    while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') ++j;
    // The exponent counts only with a digit in it: "1ex" stays at length 1, "1e2g" gives 3.
    if (j > expStart) i = j;
  }
  return i;
}

double toDouble(std::u16string_view s) {
  return std::strtod(toUtf8(s).c_str(), nullptr);
}

}  // namespace

std::optional<double> parseNumber(std::u16string_view text) {
  const std::u16string s = trim(normalizeDigits(text));
  const size_t n = scanNumber(s);
  // For "7a" the scan gives 1 and the size is 2, so the text is rejected.
  if (n == 0 || n != s.size()) return std::nullopt;
  // "1e" is scanned as "1" and then rejected by the length check above.
  return toDouble(s);
}

bool isNumber(std::u16string_view text) {
  return parseNumber(text).has_value();
}

double leadingNumber(std::u16string_view text) {
  const std::u16string s = normalizeDigits(text);
  size_t start = 0;
  while (start < s.size() && (s[start] == u' ' || s[start] == u'\t' || s[start] == u'\u3000')) {
    ++start;
  }
  // A view into `s`, which must stay alive and unchanged until the conversion is done.
  const std::u16string_view rest = std::u16string_view(s).substr(start);
  const size_t n = scanNumber(rest);
  return n == 0 ? 0.0 : toDouble(rest.substr(0, n));
}

double integerPart(double value) {
  return std::floor(value);
}

double roundHalfEven(double value) {
  // Follows the current floating-point rounding mode; halves go to even under the default one.
  return std::nearbyint(value);
}

// Full-width digits are not folded here, so "１２" gives false although isNumber accepts it.
bool isAllDigits(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

}  // namespace base
