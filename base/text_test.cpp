/*
 * Tests the text helpers with small literal inputs, mostly at the edges: empty text, missing or
 * doubled separators, and characters that need a surrogate pair or several UTF-8 bytes.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Text, Utf8RoundTripKeepsJapaneseAndAstralCharacters) {
  const std::u16string samples[] = {u"", u"abc", u"予定表ファイル", u"𠮷野家", u"ｺﾋﾟｰ"};
  for (const auto& s : samples) EXPECT_EQ(fromUtf8(toUtf8(s)), s);
  EXPECT_EQ(toUtf8(u"日"), "\xE6\x97\xA5");
  // The literal is split because "b" is a hex digit and would be read as part of the \xFF escape.
  EXPECT_EQ(fromUtf8("a\xFF"
                     "b"),
            u"a\uFFFD"
            "b");  // invalid byte is marked, not dropped
}

TEST(Text, SplitLinesAcceptsEveryLineEnd) {
  // Two CR LF give two empty lines, not three: a line end closes a line and does not open another.
  struct Case {
    std::u16string in;
    std::vector<std::u16string> out;
  } cases[] = {
      {u"", {}},
      {u"abc\r\ndef", {u"abc", u"def"}},
      {u"abc\r\ndef\r\n", {u"abc", u"def"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\rb", {u"a", u"b"}},
      {u"\r\n\r\n", {u"", u""}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.in), c.out) << toUtf8(c.in);
}

TEST(Text, TrimSplitAndNumbersAsText) {
  EXPECT_EQ(trim(u"\u3000 ab c \r\n"), u"ab c");
  EXPECT_EQ(split(u"a,,b", u','), (std::vector<std::u16string>{u"a", u"", u"b"}));
  EXPECT_EQ(toText(7, 2), u"07");
  EXPECT_EQ(toText(2001), u"2001");
  // Padding goes between sign and digits and leaves the sign out of the width.
  EXPECT_EQ(toText(-5, 3), u"-005");
  EXPECT_TRUE(endsWith(u"sunday.txt", u".txt"));
  // The prefix is longer than the text, which must give false, not an error.
  EXPECT_FALSE(startsWith(u"k", u"k1"));
  EXPECT_EQ(asciiLower(u"Tuesday予"), u"tuesday予");
}

TEST(Text, ListFieldsRunToTheNextCommaAndTheRestStandsForMissingOnes) {
  using Fields = std::vector<std::u16string>;
  EXPECT_EQ(splitListFields(u"a,b,c,d", 4), (Fields{u"a", u"b", u"c", u"d"}));
  // The last comma is found, so the fourth field is the empty text after it, not a repeat of "c".
  EXPECT_EQ(splitListFields(u"a,,c,", 4), (Fields{u"a", u"", u"c", u""}));
  EXPECT_EQ(splitListFields(u"a,b,c,d,e", 4), (Fields{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(splitListFields(u"a,b", 4), (Fields{u"a", u"b", u"b", u"b"}));
  EXPECT_EQ(splitListFields(u"", 2), (Fields{u"", u""}));
}

}  // namespace
}  // namespace base
