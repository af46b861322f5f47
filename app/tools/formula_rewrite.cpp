/*
 * Makes a formula's implicit parts explicit in a chain of text passes, each building a new string.
 * rewriteFormula first adds the multiplications, then a zero before a leading sign, then zeros
 * after opening parentheses. No pass checks that the formula is well formed.
 */
#include "app/tools/formula_rewrite.h"

namespace app::tools {
namespace {

bool isDigitOrPoint(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'.';
}

// Every "(" after a number or ")" multiplies; after "-" it negates what it
// encloses (so 5-(2) keeps its meaning once signs are made explicit).
std::u16string multiplyBeforeOpening(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size() * 2);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == u'(' && i > 0) {
      if (isDigitOrPoint(s[i - 1]) || s[i - 1] == u')') {
        out += u'*';
      } else if (s[i - 1] == u'-') {
        // The minus stays and "1*" follows it, so "-(2)" becomes "-1*(2)".
        out += u"1*";
      }
    }
    out += s[i];
  }
  return out;
}

std::u16string multiplyAfterClosing(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size() * 2);
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == u')' && i + 1 < s.size() && isDigitOrPoint(s[i + 1])) out += u'*';
  }
  return out;
}

// "(+" and "(-" become "(0+" and "(0-".
std::u16string zeroAfterOpening(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size() * 2);
  for (size_t i = 0; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == u'(' && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-')) out += u'0';
  }
  return out;
}

}  // namespace

std::u16string rewriteFormula(std::u16string_view formula) {
  // One test serves both uses below, because no pass adds a parenthesis.
  const bool hasOpening = formula.find(u'(') != std::u16string_view::npos;
  std::u16string s(formula);
  if (hasOpening) s = multiplyAfterClosing(multiplyBeforeOpening(s));
  // The passes around this one leave a sign at the start alone: "-(3)2" arrives as "-1*(3)*2" and
  // leaves as "0-1*(3)*2".
  if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) s.insert(0, 1, u'0');
  if (hasOpening) s = zeroAfterOpening(s);
  return s;
}

}  // namespace app::tools
