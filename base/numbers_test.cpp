/*
 * Table tests for the number helpers: each row holds an input and its expected result, and a
 * failing text row prints its input as UTF-8.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace base {
namespace {

TEST(Numbers, IsNumberTable) {
  struct Case {
    std::u16string text;
    bool number;
    double value;
  } cases[] = {
      {u"12", true, 12},    {u"-7", true, -7},  {u"+3", true, 3},     {u" 20.7 ", true, 20.7},
      {u"5.", true, 5},     {u".5", true, 0.5}, {u"1e3", true, 1000}, {u"１２", true, 12},
      {u"－３", true, -3},  {u"", false, 0},    {u"-", false, 0},     {u".", false, 0},
      {u"1.2.3", false, 0}, {u"7a", false, 0},  {u"1 2", false, 0},   {u"0x10", false, 0},
      {u"1e", false, 0},    {u"abc", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isNumber(c.text), c.number) << toUtf8(c.text);
    // Rejected rows carry a placeholder 0 that is not compared; dereferencing their empty result
    // would be undefined.
    if (c.number) {
      EXPECT_DOUBLE_EQ(*parseNumber(c.text), c.value) << toUtf8(c.text);
    }
  }
}

TEST(Numbers, LeadingNumberTable) {
  // "1e2g" includes the exponent and gives 100; "1ex" has no exponent digit, so the number ends
  // before the "e".
  struct Case {
    std::u16string text;
    double value;
  } cases[] = {{u"12abc", 12},  {u" -3.5x", -3.5}, {u"abc", 0}, {u"", 0},
               {u"25.9", 25.9}, {u"1e2g", 100},    {u"1ex", 1}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << toUtf8(c.text);
}

TEST(Numbers, IntegerPartAndRounding) {
  EXPECT_EQ(integerPart(20.7), 20);
  // Tells floor from cutting off the fraction, which would give -2.
  EXPECT_EQ(integerPart(-2.5), -3);
  // The halves lie on both sides of zero. -0.4 rounds to -0.0, which compares equal to 0.
  struct Case {
    double in, out;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {-0.4, 0}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
  EXPECT_TRUE(isAllDigits(u"0012"));
  EXPECT_FALSE(isAllDigits(u""));
  EXPECT_FALSE(isAllDigits(u"-1"));
}

}  // namespace
}  // namespace base
