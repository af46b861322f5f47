// Any bytes as a formula: the evaluator answers without crashing, reading out
// of bounds or hanging, and an answer is either a refusal with no text or a
// value written as "#.########".
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/tools/evaluate_formula.h"

namespace {

// "-" at most at the start, digits, exactly one point, digits.
bool isResultText(const std::u16string& text) {
  size_t i = !text.empty() && text[0] == u'-' ? 1 : 0;
  int points = 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] == u'.') {
      ++points;
    } else if (text[i] < u'0' || text[i] > u'9') {
      return false;
    }
  }
  return points == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One byte to one character reaches every ASCII operator and digit often;
  // bytes from 0xF6 up stand for the full-width digits.
  std::u16string formula;
  formula.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    formula += data[i] >= 0xF6 ? static_cast<char16_t>(u'０' + (data[i] - 0xF6))
                               : static_cast<char16_t>(data[i]);
  }
  const app::tools::FormulaResult result = app::tools::evaluateFormula(formula);
  const bool refused = result.error != app::tools::FormulaError::None;
  if (refused ? !result.text.empty() : !isResultText(result.text)) __builtin_trap();
  return 0;
}
