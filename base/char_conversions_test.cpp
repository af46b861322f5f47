/*
 * Runs convertChars() over a table of inputs and expected outputs, with one test for each row.
 */
#include "base/char_conversions.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace base {
namespace {

struct Case {
  CharConversion conversion;
  std::u16string_view in;
  std::u16string_view out;
};

class CharConversionTest : public ::testing::TestWithParam<Case> {};

TEST_P(CharConversionTest, Converts) {
  const Case& c = GetParam();
  // Compared as UTF-8 so that a failure prints readable text; the input is added to the message to
  // identify the row.
  EXPECT_EQ(toUtf8(convertChars(c.in, c.conversion)), toUtf8(c.out)) << toUtf8(c.in);
}

using enum CharConversion;
// Besides plain conversions, the rows pin down the edge cases: a mark after a kana that cannot
// take it or at the start of the text, kana without a counterpart (ヰ, ヵ, ヷ), half-width kana left
// alone by ToHiragana, and empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, CharConversionTest,
    ::testing::Values(Case{ToFullWidth, u"Ab 1!~\\", u"Ａｂ　１！～＼"},
                      Case{ToFullWidth, u"ｶﾞｷﾞﾊﾟﾎﾟｳﾞｱﾞｰ｡", u"ガギパポヴア゛ー。"},
                      Case{ToFullWidth, u"ﾊﾟﾝﾀﾞ", u"パンダ"},
                      Case{ToFullWidth, u"ﾞ漢字ひら", u"゛漢字ひら"},
                      Case{ToHalfWidth, u"Ａｂ　１！～", u"Ab 1!~"},
                      Case{ToHalfWidth, u"ガパヴッー「」", u"ｶﾞﾊﾟｳﾞｯｰ｢｣"},
                      Case{ToHalfWidth, u"ひらがなヰヵ漢字", u"ひらがなヰヵ漢字"},
                      Case{ToHiragana, u"カタカナヴァヽヾ ｶﾀ ABC", u"かたかなゔぁゝゞ ｶﾀ ABC"},
                      Case{ToHiragana, u"ヷー", u"ヷー"},
                      Case{ToKatakana, u"ひらがなゔぁゝゞ漢字", u"ヒラガナヴァヽヾ漢字"},
                      Case{ToLower, u"AbCＡＢｃ漢", u"abcａｂｃ漢"},
                      Case{ToUpper, u"abCａｂＣ漢", u"ABCＡＢＣ漢"}, Case{ToUpper, u"", u""}));

}  // namespace
}  // namespace base
