#include "roku/roku_field.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "base/ansi_codec.h"
#include "base/text.h"
#include "roku/getroku.h"

namespace roku {
namespace {

using namespace std::chrono;

// What the calling program sees: the result bytes turned back into text.
std::u16string asText(std::string_view bytes) {
  return base::ansiToUtf16(bytes);
}

// Calls the export with a date field padded to 12 bytes and a 13-byte result
// buffer inside a larger one, so a write past the field would show.
std::string callGetroku(const std::string& date) {
  std::string dateField = date;
  if (dateField.size() < kFieldBytes) dateField.resize(kFieldBytes, ' ');
  std::array<char, 32> buffer;
  buffer.fill('#');
  std::memset(buffer.data(), ' ', kFieldBytes);
  buffer[kFieldBytes] = '\0';
  Getroku(dateField.data(), buffer.data());
  EXPECT_EQ(buffer[kFieldBytes], '\0') << date;
  EXPECT_EQ(std::string(buffer.data() + kFieldBytes + 1, buffer.end()),
            std::string(buffer.size() - kFieldBytes - 1, '#'))
      << date;
  return std::string(buffer.data(), kFieldBytes);
}

TEST(DateInField, ReadsYearMonthDayPaddedWithSpaces) {
  EXPECT_EQ(dateInField("2024/01/01  "), 2024y / 1 / 1);
  EXPECT_EQ(dateInField("2024/1/9"), 2024y / 1 / 9);
  EXPECT_EQ(dateInField("2024/02/29"), 2024y / 2 / 29);
  for (const char* bad :
       {"", "            ", "2024", "2024/01", "2024-01-01", "2024/13/01", "2023/02/29", "24/01/01",
        " 2024/01/01", "2024/01/01x", "20240101", "2024/001/01", "2024/01/1 1"}) {
    EXPECT_FALSE(dateInField(bad)) << bad;
  }
}

// The caller takes characters 1-2 and 5-9 of the text; character 3 marks a
// leap month.
TEST(ResultField, PlacesNameLeapMarkAndMonthDayByCharacter) {
  const ResultField ordinary = resultField(OldDate{11, 20, false});
  EXPECT_EQ(base::toUtf8(asText({ordinary.data(), ordinary.size()})),
            base::toUtf8(u"赤口  11/20 "));
  const ResultField leap = resultField(OldDate{2, 1, true});
  const std::u16string leapText = asText({leap.data(), leap.size()});
  EXPECT_EQ(base::toUtf8(leapText), base::toUtf8(u"友引閏 02/01"));
  EXPECT_EQ(base::toUtf8(leapText.substr(0, 2)), base::toUtf8(u"友引"));
  EXPECT_EQ(base::toUtf8(leapText.substr(4, 5)), "02/01");
  const ResultField none = resultField(std::nullopt);
  EXPECT_EQ(std::string(none.data(), none.size()), std::string(kFieldBytes, ' '));
}

TEST(Getroku, GivesSixDayNameAndOldDate) {
  struct Case {
    const char* date;
    const char16_t* expected;
  } cases[] = {
      {"2023/01/22", u"先勝  01/01 "},  // lunar new year is always 先勝
      {"2024/01/01", u"赤口  11/20 "}, {"2025/01/01", u"先勝  12/02 "},
      {"2026/01/01", u"大安  11/13 "}, {"2019/05/01", u"大安  03/27 "},
      {"2023/03/22", u"友引閏 02/01"}, {"2033/12/22", u"大安閏 11/01"},
      {"1900/01/01", u"赤口  12/01 "}, {"2100/12/31", u"赤口  12/01 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::toUtf8(asText(callGetroku(c.date))), base::toUtf8(c.expected)) << c.date;
  }
}

TEST(Getroku, LeavesSpacesForAnythingButADateOf1900To2100) {
  for (const char* bad : {"1899/12/31", "2101/01/01", "2023/02/29", "abc", "", "2024/01/01 xx"}) {
    EXPECT_EQ(callGetroku(bad), std::string(kFieldBytes, ' ')) << bad;
  }
  std::array<char, kFieldBytes + 1> result{};
  Getroku(nullptr, result.data());
  EXPECT_EQ(std::string(result.data()), std::string(kFieldBytes, ' '));
  char date[] = "2024/01/01";
  Getroku(date, nullptr);  // nowhere to write: nothing happens
}

// A date field of exactly 12 bytes with no NUL after it is read, and no byte
// beyond it.
TEST(Getroku, ReadsNoFurtherThanTheDateField) {
  auto date = std::make_unique<char[]>(kFieldBytes);
  std::memcpy(date.get(), "2024/01/01  ", kFieldBytes);
  std::array<char, kFieldBytes + 1> result{};
  Getroku(date.get(), result.data());
  EXPECT_EQ(base::toUtf8(asText(result.data())), base::toUtf8(u"赤口  11/20 "));
}

}  // namespace
}  // namespace roku
