// Amounts, record lines, record dates and the small settings texts.
#include <gtest/gtest.h>

#include <limits>

#include "app/accounts/amount_text.h"
#include "app/accounts/history_list.h"
#include "app/accounts/record_date.h"
#include "app/accounts/record_line.h"
#include "app/accounts/week_start.h"
#include "base/text.h"

namespace app::accounts {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and .5 gives 0. Blanks between
// digits are passed over, so "1 2\t3" is 123. Both E and D start an exponent, but "1e" has no
// exponent digits and stays 1. Text without a leading half-width number gives 0, and values out of
// range stop at the nearest 32-bit limit.
TEST(AmountTest, LeadingNumberRoundedHalfToEven) {
  const struct {
    std::u16string text;
    int32_t amount;
  } cases[] = {
      {u"850", 850},
      {u"12.5", 12},
      {u"13.5", 14},
      {u"-2.5", -2},
      {u"x", 0},
      {u"", 0},
      {u"12円", 12},
      {u"abc", 0},
      {u"1 2\t3", 123},
      {u" -7", -7},
      {u"+3", 3},
      {u"1.5E3", 1500},
      {u"2D2", 200},
      {u"1e", 1},
      {u"1.2.3", 1},
      {u".5", 0},
      {u"1.5", 2},
      {u"１２", 0},
      {u"99999999999", kMax},
      {u"-99999999999", kMin},
      {u"1e999", kMax},
      {u"2147483647", kMax},
      {u"-2147483648", kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(amountFromText(c.text), c.amount) << base::toUtf8(c.text);
  }
}

// Where amountFromText makes the best of a text, typedAmount gives nothing: trailing text,
// full-width digits and values out of range are refused instead of being cut, read as 0 or
// clamped. A fraction is still rounded, so "12.5" gives 12.
TEST(AmountTest, TypedAmountMustBeAHalfWidthNumberInThe32BitRange) {
  const struct {
    std::u16string text;
    std::optional<int32_t> amount;
  } cases[] = {
      {u"850", 850},        {u"12.5", 12},         {u" 20 ", 20},       {u"-300", -300},
      {u"1e3", 1000},       {u"８５０", {}},       {u"850円", {}},      {u"", {}},
      {u"abc", {}},         {u"2147483647", kMax}, {u"2147483648", {}}, {u"-2147483648", kMin},
      {u"-2147483649", {}}, {u"1e10", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(typedAmount(c.text), c.amount) << base::toUtf8(c.text);
  }
}

TEST(RecordLineTest, FourFieldsJoinedByCommas) {
  const AccountRecord lunch{u"昼食", u"食費", u"2024/05/01", 850};
  EXPECT_EQ(parseRecordLine(u"昼食,食費,2024/05/01,850"), lunch);
  EXPECT_EQ(recordLine(lunch), u"昼食,食費,2024/05/01,850");
  EXPECT_EQ(recordLine({u"返金", u"雑費", u"2024/5/2", -120}), u"返金,雑費,2024/5/2,-120");
  // Fields after the fourth are ignored; a short line keeps what it holds.
  EXPECT_EQ(parseRecordLine(u"昼食,食費,2024/05/01,850,extra,more"), lunch);
  EXPECT_EQ(parseRecordLine(u"メモだけ"), (AccountRecord{u"メモだけ", u"", u"", 0}));
  // Four empty fields, with the empty amount read as 0, equal a default record.
  EXPECT_EQ(parseRecordLine(u",,,"), AccountRecord{});
  // An unreadable amount becomes 0; the reader does not reject the line.
  EXPECT_EQ(parseRecordLine(u"a,b,c,x").amount, 0);
}

TEST(RecordLineTest, EmptyLinesAreSkippedWhateverTheLineEnds) {
  // Mixes CR LF, LF, empty lines and a last line without an end. The date "d" passes because the
  // reader does not check dates.
  const RecordTable records = parseRecords(u"a,x,2024/1/1,1\r\n\r\nb,x,2024/1/2,2\n\nc,x,d,3");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].itemName, u"b");
  EXPECT_EQ(records[2].amount, 3);
  // Writing back evens out the text: the empty lines are gone and each record ends in CR LF, the
  // last one included.
  EXPECT_EQ(recordsText(records), u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,d,3\r\n");
  EXPECT_TRUE(parseRecords(u"\r\n\r\n").empty());
}

TEST(RecordLineTest, ACommaInATypedFieldIsStoredFullWidth) {
  EXPECT_EQ(storableField(u"パン,牛乳"), u"パン，牛乳");
  const AccountRecord stored{storableField(u"a,b"), u"c", u"2024/01/01", 1};
  // With a plain comma, "a,b" would come back as item "a" and category "b", and the later fields
  // would move one place.
  EXPECT_EQ(parseRecordLine(recordLine(stored)), stored);
}

// "2024年5月1日" comes back unchanged because the date parser takes it as it stands; only with "(水)"
// behind it is the marked form needed. "24年5月1日(水)" has its marks at 3, 5 and 7, just far enough,
// and fails because the parser refuses "24/5/1".
TEST(RecordDateTest, ParsedAsTypedOrFromItsYearMonthAndDayMarks) {
  const struct {
    std::u16string entry;
    std::optional<std::u16string> normalized;
  } cases[] = {
      {u"2024/05/01", u"2024/05/01"},
      {u"2024/5/1", u"2024/5/1"},
      {u"2024年5月1日", u"2024年5月1日"},
      {u"2024年5月1日(水)", u"2024/05/01"},
      {u"2024年12月31日 夜", u"2024/12/31"},
      {u"5月1日", {}},
      {u"24年5月1日(水)", {}},
      {u"2024年13月1日(水)", {}},
      {u"2024/02/30", {}},
      {u"abc", {}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalizeRecordDate(c.entry), c.normalized) << base::toUtf8(c.entry);
    // Both functions must agree on whether a text holds a date.
    EXPECT_EQ(recordDate(c.entry).has_value(), c.normalized.has_value());
  }
  EXPECT_EQ(recordDate(u"2024年5月1日(水)"), base::makeDate(2024, 5, 1));
  EXPECT_EQ(recordDate(u"2024年5月1日"), base::makeDate(2024, 5, 1));
}

// Fractions are cut, so "3.7" gives 3, and a value outside 1 to 7 gives 1. Only the first line
// counts: "\r\n5" begins with an empty one and gives 1.
TEST(WeekStartTest, WholePartOfTheFirstLineWithinTheWeek) {
  const struct {
    std::u16string text;
    int day;
  } cases[] = {
      {u"2\r\n", 2}, {u"7", 7}, {u"0", 1}, {u"-3", 1},    {u"8", 1},
      {u"3.7", 3},   {u"", 1},  {u"x", 1}, {u"\r\n5", 1}, {u"5\r\n2", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseWeekStart(c.text), c.day) << base::toUtf8(c.text);
  }
}

TEST(HistoryTextTest, EveryLineUpToAHundred) {
  // The empty line in the middle is an entry, but the final line end does not open another.
  EXPECT_EQ(parseHistoryText(u"昼食\r\n\r\n電車\r\n"),
            (std::vector<std::u16string>{u"昼食", u"", u"電車"}));
  std::u16string many;
  // Of the names 0 to 149 the first hundred are kept, so the last is "99".
  for (int i = 0; i < 150; ++i) many += base::toText(i) + u"\r\n";
  const auto names = parseHistoryText(many);
  ASSERT_EQ(names.size(), 100u);
  EXPECT_EQ(names.back(), u"99");
}

}  // namespace
}  // namespace app::accounts
