/*
 * Evaluates a typed formula in stages: count the parentheses, rewrite the text, split it into
 * tokens, check the decimal points, reorder into postfix and work that out on a stack of values.
 * The first stage that fails ends the work, so the order of the stages decides which error a
 * formula with several faults reports. Each stage relies on the ones before it; the token limit,
 * for instance, applies to the rewritten text and not to what was typed. Failures in the last two
 * stages are both reported as CannotTell.
 */
#include "app/tools/evaluate_formula.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "app/tools/formula_rewrite.h"
#include "app/tools/result_text.h"
#include "base/numbers.h"

namespace app::tools {
namespace {

// Priorities: "(" 1; "+" "-" 2; "*" "/" 3; "^" 4; numbers and ")" 5. The
// bottom of the operator stack has 0.
constexpr int kBottom = 0, kOpening = 1, kNumber = 5;

struct Token {
  std::u16string text;
  int priority = kNumber;
};

bool isOperator(char16_t c) {
  return c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'^';
}

// ")" gets the default priority, but it is not compared with others: toPostfix recognizes it by
// its text first.
int priorityOf(char16_t c) {
  switch (c) {
    case u'(':
      return kOpening;
    case u'+':
    case u'-':
      return 2;
    case u'*':
    case u'/':
      return 3;
    case u'^':
      return 4;
    default:
      return kNumber;
  }
}

struct Tokens {
  std::vector<Token> list;
  FormulaError error = FormulaError::None;
};

// Digits and points gather in `pending` until an operator, a parenthesis or the end completes the
// number. A space does not complete it, which is why "1 2" becomes 12.
Tokens tokenize(std::u16string_view s) {
  Tokens out;
  std::u16string pending;
  auto store = [&](std::u16string text, int priority) {
    // Parentheses count as tokens too. The 101st token sets the error and ends the scan, so a very
    // long formula costs no more than its first hundred tokens.
    if (static_cast<int>(out.list.size()) >= kMaxFormulaTokens) {
      out.error = FormulaError::TooLong;
      return false;
    }
    out.list.push_back({std::move(text), priority});
    return true;
  };
  for (char16_t c : s) {
    if ((c >= u'0' && c <= u'9') || c == u'.') {
      pending += c;
    } else if (isOperator(c) || c == u'(' || c == u')') {
      if (!pending.empty() && !store(std::exchange(pending, {}), kNumber)) return out;
      if (!store(std::u16string(1, c), priorityOf(c))) return out;
    } else if (c != u' ') {
      out.error = FormulaError::UnknownCharacter;
      return out;
    }
  }
  // The return value can be ignored here, since store has already put the error into `out`.
  if (!pending.empty()) store(std::move(pending), kNumber);
  return out;
}

// Postfix order by priority, every operator grouping from the left. Nothing
// when a ")" finds no "(" before it.
std::optional<std::vector<std::u16string>> toPostfix(const std::vector<Token>& tokens) {
  // The bottom entry keeps back() valid at all times; a stack of size 1 therefore means that
  // nothing real is left on it.
  std::vector<Token> stack{{u"", kBottom}};
  std::vector<std::u16string> postfix;
  auto popToPostfix = [&] {
    postfix.push_back(std::move(stack.back().text));
    stack.pop_back();
  };
  for (const Token& t : tokens) {
    if (t.text == u"(") {
      stack.push_back(t);
    } else if (t.text == u")") {
      // Everything above the matching "(" goes to the output, then the "(" is dropped. Neither
      // parenthesis reaches the postfix list. Reaching the bottom entry means there was no "(" to
      // match.
      while (stack.back().priority != kOpening) {
        if (stack.size() == 1) return std::nullopt;
        popToPostfix();
      }
      stack.pop_back();
    } else {
      if (t.priority < stack.back().priority) {
        while (stack.size() > 1 && t.priority <= stack.back().priority) popToPostfix();
      }
      stack.push_back(t);
    }
  }
  while (stack.size() > 1) popToPostfix();
  return postfix;
}

std::optional<double> apply(char16_t op, double a, double b) {
  double v = 0;
  switch (op) {
    case u'+':
      v = a + b;
      break;
    case u'-':
      v = a - b;
      break;
    case u'*':
      v = a * b;
      break;
    case u'/':
      if (b == 0) return std::nullopt;
      v = a / b;
      break;
    case u'^':
      // pow gives NaN for a case such as (-8)^0.5 and infinity for 10^400; the finite check below
      // turns both into a refusal.
      v = std::pow(a, b);
      break;
    default:
      return std::nullopt;
  }
  if (!std::isfinite(v)) return std::nullopt;  // too large, or no real value
  return v;
}

std::optional<double> evaluate(const std::vector<std::u16string>& postfix) {
  std::vector<double> values;
  for (const std::u16string& entry : postfix) {
    if (entry.size() == 1 && isOperator(entry[0])) {
      // Catches a missing operand. "2*-3" becomes 2 * 3 - in postfix, so the "*" finds a single
      // value; "1+" fails in the same way.
      if (values.size() < 2) return std::nullopt;
      // The right operand was pushed last and is popped first: for 8 3 - this gives b = 3 and a =
      // 8. The result then overwrites a, leaving the stack one value shorter.
      const double b = values.back();
      values.pop_back();
      const double a = values.back();
      const auto v = apply(entry[0], a, b);
      if (!v) return std::nullopt;
      values.back() = *v;
    } else {
      const auto v = base::parseNumber(entry);  // "." and a stray "(" fail here
      if (!v || !std::isfinite(*v)) return std::nullopt;
      values.push_back(*v);
    }
  }
  // Numbers left without an operator between them ("1 (2)") have no single
  // value; the empty formula is 0.
  if (values.size() > 1) return std::nullopt;
  return values.empty() ? 0.0 : values.front();
}

FormulaResult refused(FormulaError error) {
  return {u"", error};
}

}  // namespace

FormulaResult evaluateFormula(std::u16string_view formula) {
  // Only the totals are compared, so ")(" passes here and is refused later by toPostfix.
  if (std::count(formula.begin(), formula.end(), u'(') !=
      std::count(formula.begin(), formula.end(), u')')) {
    return refused(FormulaError::UnbalancedParentheses);
  }
  const Tokens tokens = tokenize(rewriteFormula(formula));
  if (tokens.error != FormulaError::None) return refused(tokens.error);
  for (const Token& t : tokens.list) {
    // This runs after tokenizing, so "1.2.3+a" is reported for its unknown character, not for its
    // points.
    if (std::count(t.text.begin(), t.text.end(), u'.') > 1) {
      return refused(FormulaError::BadDecimalPoint);
    }
  }
  const auto postfix = toPostfix(tokens.list);
  if (!postfix) return refused(FormulaError::CannotTell);
  const auto value = evaluate(*postfix);
  if (!value) return refused(FormulaError::CannotTell);
  return {resultText(*value), FormulaError::None};
}

}  // namespace app::tools
