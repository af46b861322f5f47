/*
 * Checks the fee table's parsing and the weight search, first on small tables written in the tests
 * and then on the shipped file. The search tests hand a table and a list of weights to one helper,
 * which compares both the result and the message, so an answer that also carried a refusal would
 * fail. The missing-file test passes the failed read itself on to the search, as the window does.
 */
#include "app/tools/postal_fees.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/text.h"

namespace app::tools {
namespace {

const char16_t kNotANumber[] = u"数値ではありません。数値を入力してください";
const char16_t kTooLight[] = u"重さは1G以上で入力してください";
const char16_t kTooHeavy[] = u"重さは4000g以下にしてください";

struct WeightCase {
  std::u16string weight;
  std::u16string result;
  std::u16string message;
};

// Both texts are compared as UTF-8 so that a failure prints readable text, and the trace names the
// weight, since the cases share the same two comparison lines.
void expectAnswers(const std::optional<FeeTable>& table, const std::vector<WeightCase>& cases) {
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.weight));
    const PostageAnswer a = searchPostage(table, c.weight);
    EXPECT_EQ(base::toUtf8(a.result), base::toUtf8(c.result));
    EXPECT_EQ(base::toUtf8(a.message), base::toUtf8(c.message));
  }
}

// The weights sit on either side of each boundary: 25.9 is cut to 25 and keeps the 80 yen row,
// while 26 moves to the 90 yen row. Full-width digits count as a number, and 1e400, too large for
// a double, is refused as too heavy and not as text. "20g" is refused because a typed weight must
// be a number as a whole, unlike a field of the table.
TEST(PostalFees, TwoLinesUpTo50GramsThenTheScale) {
  const auto table = parseFeeTable({u"25,80", u"50,90", u"50,120", u"100,140", u"150,205"});
  ASSERT_TRUE(table);
  expectAnswers(table, {
                           {u"1", u"定型文　80圓\r\n定形外　120圓\r\n", u""},
                           {u"20", u"定型文　80圓\r\n定形外　120圓\r\n", u""},
                           {u"25.9", u"定型文　80圓\r\n定形外　120圓\r\n", u""},
                           {u"26", u"定型文　90圓\r\n定形外　120圓\r\n", u""},
                           {u"40", u"定型文　90圓\r\n定形外　120圓\r\n", u""},
                           {u"50", u"定型文　90圓\r\n定形外　120圓\r\n", u""},
                           {u"51", u"140圓\r\n", u""},
                           {u"100", u"140圓\r\n", u""},
                           {u"120", u"205圓\r\n", u""},
                           {u"１５０", u"205圓\r\n", u""},
                           // Beyond the table's last row.
                           {u"151", u"", u"この重さの料金は料金表にありません"},
                           {u"0", u"", kTooLight},
                           {u"0.9", u"", kTooLight},
                           {u"-5", u"", kTooLight},
                           {u"4001", u"", kTooHeavy},
                           {u"1e400", u"", kTooHeavy},
                           {u"abc", u"", kNotANumber},
                           {u"", u"", kNotANumber},
                           {u"20g", u"", kNotANumber},
                       });
}

TEST(PostalFees, FieldsAreTheIntegerPartOfTheirLeadingNumber) {
  std::vector<std::u16string> lines = {u" 25.9g,80円", u"abc,x", u"50", u",-3"};
  // Four lines plus ten make fourteen, three more than the table has rows. Index 10 is therefore
  // the seventh of the "9,9" lines, and the rest are ignored.
  for (int i = 0; i < 10; ++i) lines.push_back(u"9,9");
  const auto table = parseFeeTable(lines);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)[0].weightLimitGrams, 25);
  EXPECT_EQ((*table)[0].feeYen, 80);
  EXPECT_EQ((*table)[1].weightLimitGrams, 0);
  EXPECT_EQ((*table)[1].feeYen, 0);
  EXPECT_EQ((*table)[2].weightLimitGrams, 50);
  EXPECT_EQ((*table)[2].feeYen, 0);
  EXPECT_EQ((*table)[3].feeYen, -3);
  EXPECT_EQ((*table)[10].feeYen, 9);  // the eleventh line is the last row read
  // A value that a 16-bit field cannot hold makes the table unusable.
  EXPECT_FALSE(parseFeeTable({u"25,80", u"50,99999"}));
  EXPECT_FALSE(parseFeeTable({u"-40000,80"}));
  // The two ends of the 16-bit range are still accepted, and parsing does not object to a negative
  // fee.
  EXPECT_TRUE(parseFeeTable({u"32767,-32768"}));
}

TEST(PostalFees, EverySearchSaysSoWhenTheFileIsMissing) {
  // The folder is absent as well as the file, which must give an empty table and not an exception.
  const auto missing = readFeeTable(base::fromPath(std::filesystem::temp_directory_path() /
                                                   "dayleaf_no_such_folder" / "youbin.dat"));
  EXPECT_FALSE(missing);
  const std::u16string message = u"料金表のファイル youbin.dat がないか、読み込めません";
  // "abc" gets the file message and not the one about numbers, which fixes the order of the
  // checks: the table first, then the weight.
  expectAnswers(missing, {{u"20", u"", message}, {u"abc", u"", message}});
}

TEST(PostalFees, ShippedFileHoldsTheTariffSinceOctober2024) {
  // Read as raw bytes, because a list of lines would no longer show which line endings the file
  // has.
  const auto bytes = base::readBytes(base::fromUtf8(SHIPPED_FEE_FILE));
  ASSERT_TRUE(bytes);
  // ASCII with CR LF after every line, the last one included.
  ASSERT_GE(bytes->size(), 2u);
  EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
  for (size_t i = 0; i < bytes->size(); ++i) {
    const unsigned char c = static_cast<unsigned char>((*bytes)[i]);
    EXPECT_LT(c, 0x80);
    if (c == '\n') {
      EXPECT_EQ((*bytes)[i - 1], '\r');
    }
    if (c == '\r') {
      EXPECT_EQ((*bytes)[i + 1], '\n');
    }
  }
  const auto table = readFeeTable(base::fromUtf8(SHIPPED_FEE_FILE));
  ASSERT_TRUE(table);
  // One text serves 25 g and 50 g because both standard-size rows hold the same fee in this file.
  const std::u16string light = u"定型文　110圓\r\n定形外　140圓\r\n";
  // Weights one gram above a limit show where each step begins, such as 1000 at 750 yen and 1001
  // at 1350. 500, 1000 and 4000 show that a limit belongs to its own step.
  expectAnswers(table, {
                           {u"25", light, u""},
                           {u"50", light, u""},
                           {u"51", u"180圓\r\n", u""},
                           {u"101", u"270圓\r\n", u""},
                           {u"151", u"320圓\r\n", u""},
                           {u"251", u"510圓\r\n", u""},
                           {u"500", u"510圓\r\n", u""},
                           {u"1000", u"750圓\r\n", u""},
                           {u"1001", u"1350圓\r\n", u""},
                           {u"2001", u"1750圓\r\n", u""},
                           {u"4000", u"1750圓\r\n", u""},
                       });
}

}  // namespace
}  // namespace app::tools
