/*
 * Converts between offsets and line numbers, and builds the texts that go with them. The position
 * functions share one table of line starts, which each call makes anew from the whole text, so
 * their cost grows with its length. Offsets count from 0, lines and columns from 1.
 */
#include "app/kit/text_lines.h"

#include <vector>

#include "base/char_conversions.h"
#include "base/text.h"

namespace app::kit {

namespace {

// The start of every line, in order.
std::vector<size_t> lineStarts(std::u16string_view text) {
  // Offset 0 always starts a line, so the table is never empty. A final line end opens one more,
  // empty line: "a\r\n" gives 0 and 3.
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    // Steps onto the LF so that the pair counts once: in "ab\r\ncd" i goes from 2 to 3, and the
    // next line starts at 4.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    if (text[i] == u'\r' || text[i] == u'\n') starts.push_back(i + 1);
  }
  return starts;
}

}  // namespace

LineColumn lineColumnAt(std::u16string_view text, size_t position) {
  position = std::min(position, text.size());
  const auto starts = lineStarts(text);
  size_t line = 0;
  while (line + 1 < starts.size() && starts[line + 1] <= position) ++line;
  return {line + 1, position - starts[line] + 1};
}

std::u16string lineColumnText(const LineColumn& at) {
  return base::toText(static_cast<int64_t>(at.line)) + u"の" +
         base::toText(static_cast<int64_t>(at.column));
}

std::u16string paddedLineColumnText(const LineColumn& at) {
  std::u16string column = base::toText(static_cast<int64_t>(at.column));
  // Without the test, a column of five or more digits would make the unsigned subtraction wrap
  // round.
  if (column.size() < 4) column.insert(0, 4 - column.size(), u' ');
  return base::toText(static_cast<int64_t>(at.line)) + u"の" + column;
}

std::u16string lineAt(std::u16string_view text, size_t position) {
  const LineColumn at = lineColumnAt(text, position);
  // Has a value here, as the line number comes from the same table of starts.
  const size_t start = *lineStart(text, static_cast<long long>(at.line));
  size_t end = start;
  while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
  return std::u16string(text.substr(start, end - start));
}

std::optional<size_t> lineStart(std::u16string_view text, long long n) {
  const auto starts = lineStarts(text);
  if (n < 1 || static_cast<unsigned long long>(n) > starts.size()) return std::nullopt;
  return starts[static_cast<size_t>(n - 1)];
}

std::u16string eachLineWithCrLf(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const auto& line : lines) text += line + std::u16string(base::kCrLf);
  return text;
}

std::array<std::u16string, 48> timeTableEntries() {
  std::array<std::u16string, 48> entries;
  for (int i = 0; i < 48; ++i) {
    const std::u16string text = base::toText(i / 2) + u"時" + (i % 2 ? u"30" : u"0") + u"分";
    entries[static_cast<size_t>(i)] = base::convertChars(text, base::CharConversion::ToFullWidth);
  }
  return entries;
}

}  // namespace app::kit
