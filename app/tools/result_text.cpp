#include "app/tools/result_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace app::tools {
namespace {

constexpr int kSignificantDigits = 15;
constexpr size_t kDecimals = 8;

// Adds one to the last digit of an integer's digits, carrying to the left.
std::string incremented(std::string digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

}  // namespace

std::u16string resultText(double value) {
  // "d.dddddddddddddde±x": the value's 15 significant digits and its exponent.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
  const std::string scientific = buffer;
  const bool negative = scientific[0] == '-';
  const size_t first = negative ? 1 : 0;
  const size_t e = scientific.find('e');
  std::string digits = scientific.substr(first, 1) + scientific.substr(first + 2, e - first - 2);
  const int pointAt = std::atoi(scientific.c_str() + e + 1) + 1;  // digits before the point

  std::string whole;
  std::string fraction;
  if (pointAt <= 0) {
    fraction = std::string(static_cast<size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= kSignificantDigits) {
    whole = digits + std::string(static_cast<size_t>(pointAt - kSignificantDigits), '0');
  } else {
    whole = digits.substr(0, static_cast<size_t>(pointAt));
    fraction = digits.substr(static_cast<size_t>(pointAt));
  }

  // Round the decimal text to eight places, half away from zero.
  if (fraction.size() > kDecimals) {
    const bool up = fraction[kDecimals] >= '5';
    fraction.resize(kDecimals);
    if (up) {
      std::string rounded = incremented(whole + fraction);
      fraction = rounded.substr(rounded.size() - kDecimals);
      whole = rounded.substr(0, rounded.size() - kDecimals);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const size_t nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? std::string() : whole.substr(nonZero);

  // A value that rounds to nothing has no sign.
  std::string text = (negative && !(whole.empty() && fraction.empty())) ? "-" : "";
  text += whole + "." + fraction;
  if (text[0] == '.') text.insert(0, 1, '0');
  return std::u16string(text.begin(), text.end());
}

}  // namespace app::tools
