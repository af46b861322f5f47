/*
 * Checks the conversions between positions and lines on one text that holds all three kinds of
 * line end and an empty line.
 */
#include "app/kit/text_lines.h"

#include <gtest/gtest.h>

namespace app::kit {
namespace {

TEST(EditCommandsText, LineAndColumnCountEveryKindOfLineEnd) {
  const std::u16string text = u"ab\r\ncd\r\n\r\nefg\nh\ri";
  const struct {
    size_t position, line, column;
  } cases[] = {{0, 1, 1},  {2, 1, 3},  {4, 2, 1},  {5, 2, 2},  {8, 3, 1},
               {13, 4, 4}, {14, 5, 1}, {16, 6, 1}, {99, 6, 2}};
  for (const auto& c : cases) {
    const LineColumn at = lineColumnAt(text, c.position);
    EXPECT_EQ(at.line, c.line) << c.position;
    EXPECT_EQ(at.column, c.column) << c.position;
  }
  EXPECT_EQ(lineColumnText(lineColumnAt(text, 5)), u"2の2");
  EXPECT_EQ(paddedLineColumnText(lineColumnAt(text, 5)), u"2の   2");
  EXPECT_EQ(lineAt(text, 12), u"efg");
  EXPECT_EQ(lineStart(text, 4), 10u);
  EXPECT_EQ(lineStart(text, 7), std::nullopt);
}

}  // namespace
}  // namespace app::kit
