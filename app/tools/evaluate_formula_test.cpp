#include "app/tools/evaluate_formula.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/tools/result_text.h"
#include "base/text.h"

namespace app::tools {
namespace {

using E = FormulaError;

struct FormulaCase {
  std::u16string formula;
  std::u16string text;  // as the evaluator gives it, point included
  FormulaError error = E::None;
};

std::u16string repeated(std::u16string_view first, std::u16string_view each, int times) {
  std::u16string s(first);
  for (int i = 0; i < times; ++i) s += each;
  return s;
}

TEST(evaluateFormula, PrioritiesGroupingRewritingAndRefusals) {
  const std::vector<FormulaCase> cases = {
      // Priorities, and every operator grouping from the left.
      {u"1+2*3", u"7."},
      {u"2*3^2", u"18."},
      {u"8-3-2", u"3."},
      {u"2^3^2", u"64."},
      {u"16/4/2", u"2."},
      {u"(1+2)*(3+4)", u"21."},
      {u"((2))", u"2."},
      // Implicit multiplication and signs.
      {u"(1)2", u"2."},
      {u"(2)(3)", u"6."},
      {u"2.(3)", u"6."},
      {u"(+3)", u"3."},
      {u"+4", u"4."},
      {u"3-(-2)", u"5."},
      // Numbers: spaces inside, "3." and ".5", and the empty formula.
      {u" 1 2 + 3 ", u"15."},
      {u"3.+.5", u"3.5"},
      {u"2^0.5", u"1.41421356"},
      {u"", u"0."},
      {u"()", u"0."},
      // Refusals, in the order their checks run.
      {u"(1.2.3", u"", E::UnbalancedParentheses},
      {u"1.2.3+a", u"", E::UnknownCharacter},
      {u"1\t+1", u"", E::UnknownCharacter},
      {u"1＋1", u"", E::UnknownCharacter},
      {u"..+1", u"", E::BadDecimalPoint},
      {u".", u"", E::CannotTell},
      {u"1+", u"", E::CannotTell},
      {u"(*3)", u"", E::CannotTell},
      {u"0/0", u"", E::CannotTell},
      {u"(-8)^0.5", u"", E::CannotTell},  // no real value
      {u"0^(0-1)", u"", E::CannotTell},
      {u"10^400", u"", E::CannotTell},  // too large for a double
      {repeated(u"1", u"0", 400), u"", E::CannotTell},
      {u")(", u"", E::CannotTell},
      // Numbers with nothing between them have no one value.
      {u"1 (2)", u"", E::CannotTell},
      {u"(2) 3", u"", E::CannotTell},
  };
  for (const FormulaCase& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.formula));
    const FormulaResult r = evaluateFormula(c.formula);
    EXPECT_EQ(base::toUtf8(r.text), base::toUtf8(c.text));
    EXPECT_EQ(r.error, c.error);
  }
}

TEST(evaluateFormula, TokensAddedByRewritingCountTowardsTheLimit) {
  // 50 numbers and 49 operators are 99 tokens; the leading sign adds a
  // zero and makes them 101.
  const std::u16string fifty = repeated(u"1", u"+1", 49);
  EXPECT_EQ(evaluateFormula(fifty).text, u"50.");
  EXPECT_EQ(evaluateFormula(u"-" + fifty).error, E::TooLong);
  // 99 tokens once "2(" has become "2*(".
  EXPECT_EQ(evaluateFormula(u"2(" + repeated(u"1", u"+1", 47) + u")").text, u"96.");
  EXPECT_EQ(evaluateFormula(u"2(" + repeated(u"1", u"+1", 48) + u")").error, E::TooLong);
  // A long formula is refused at once, whatever follows.
  EXPECT_EQ(evaluateFormula(repeated(u"1", u"+1", 5000) + u"x").error, E::TooLong);
}

TEST(ResultText, FifteenDigitsThenEightDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0."},
      {-0.0, "0."},
      {3, "3."},
      {-0.5, "-.5"},
      {0.25, "0.25"},
      {2.0 / 3, "0.66666667"},
      {0.1 + 0.2, "0.3"},  // 15 digits first: 0.300000000000000
      {0.999999999, "1."},
      {-9.999999996, "-10."},
      {0.000000005, "0.00000001"},
      {0.0000000049, "0."},
      {-0.000000001, "0."},  // rounds to nothing: no sign
      {1.5e-7, "0.00000015"},
      {123456789.123456789, "123456789.123457"},
      {1e20, "100000000000000000000."},
      {-123456789012345678.0, "-123456789012346000."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(base::toUtf8(resultText(c.value)), c.text);
  }
  const std::u16string largest = resultText(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 310u);  // 309 digits and the point
  EXPECT_EQ(largest.substr(0, 16), u"1797693134862320");
}

}  // namespace
}  // namespace app::tools
