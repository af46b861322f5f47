/*
 * Checks the text layer of the calendar format: escaping, line folding and the splitting of a
 * property line. Literal strings go in, and the exact text or fields that come out are compared.
 * No case depends on another.
 */
#include "app/ical/ical_text.h"

#include <gtest/gtest.h>

namespace app::ical {
namespace {

TEST(IcalText, EscapesAndUnescapesText) {
  EXPECT_EQ(escapeText("会議; 田中, 佐藤\\資料\r\n二行目\n三行目"),
            "会議\\; 田中\\, 佐藤\\\\資料\\n二行目\\n三行目");
  // Both \n and \N become a line feed, and a lone backslash at the end is kept.
  EXPECT_EQ(unescapeText("会議\\; 田中\\, 佐藤\\\\資料\\n二行目\\N三行目\\"),
            "会議; 田中, 佐藤\\資料\n二行目\n三行目\\");
}

TEST(IcalText, FoldsAt75OctetsWithoutSplittingACharacter) {
  // 3-octet characters after a 9-octet name: a cut at 75 would fall inside one.
  const std::string line = "SUMMARY:" + std::string(1, 'x') + [] {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "予";
    return s;
  }();
  const std::string folded = foldedLine(line);
  size_t start = 0;
  std::string joined;
  while (start < folded.size()) {
    const size_t end = folded.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string physical = folded.substr(start, end - start);
    // A continuation line has room for its leading space and 24 characters, 73 octets; a 25th
    // would make 76.
    EXPECT_LE(physical.size(), 75u);
    joined += start == 0 ? physical : physical.substr(1);
    start = end + 2;
  }
  EXPECT_EQ(joined, line);
  EXPECT_EQ(foldedLine("UID:a"), "UID:a\r\n");
}

TEST(IcalText, UnfoldsLinesAndKeepsTheirNumbers) {
  // The byte order mark is a literal of its own because the B of BEGIN would otherwise be read as
  // part of the hex escape.
  const auto lines = unfoldedLines(
      "\xEF\xBB\xBF"
      "BEGIN:VEVENT\r\nSUMMARY:会\r\n 議\r\n\tです\nEND:VEVENT");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "BEGIN:VEVENT");
  EXPECT_EQ(lines[1].text, "SUMMARY:会議です");
  EXPECT_EQ(lines[1].lineNumber, 2u);
  EXPECT_EQ(lines[2].lineNumber, 5u);
}

TEST(IcalText, SplitsPropertiesWithParameters) {
  Property p;
  ASSERT_TRUE(
      parseProperty("dtstart;TZID=\"America/New_York\";value=DATE-TIME:20240507T090000", p));
  EXPECT_EQ(p.name, "DTSTART");
  EXPECT_EQ(p.param("TZID"), "America/New_York");
  EXPECT_EQ(p.param("VALUE"), "DATE-TIME");
  EXPECT_EQ(p.value, "20240507T090000");
  // Colons inside quotes don't end the parameters, and later ones stay in the value.
  ASSERT_TRUE(parseProperty("LOCATION;ALTREP=\"http://x:80/\":会議室:3", p));
  EXPECT_EQ(p.value, "会議室:3");
  for (const char* bad : {"", ":value", "SUMMARY", "X;=a:b", "X;A=\"open:b", "X;A:b"}) {
    EXPECT_FALSE(parseProperty(bad, p)) << bad;
  }
}

}  // namespace
}  // namespace app::ical
