// The rewriting the evaluator does before it splits a formula into tokens:
// implicit multiplication and leading signs made explicit.
#pragma once

#include <string>
#include <string_view>

namespace app::tools {

// "2(3+4)" -> "2*(3+4)", "(1)2" -> "(1)*2", "5-(2)" -> "5-1*(2)",
// "-3" -> "0-3", "(-3)" -> "(0-3)". Each step is one pass over the text.
std::u16string rewriteFormula(std::u16string_view formula);

}  // namespace app::tools
