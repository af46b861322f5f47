// Lines and positions in a text box's text, counted as the edit control
// counts them: CR LF, lone LF and lone CR end a line; an empty text is one
// line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app::kit {

struct LineColumn {
  size_t line = 1;    // 1-based
  size_t column = 1;  // offset from the line's start plus 1
};
LineColumn lineColumnAt(std::u16string_view text, size_t position);

// "3の5": the line, "の", the column.
std::u16string lineColumnText(const LineColumn& at);
// "3の   5": the column right-aligned in four characters, as a tool window's
// text box says it.
std::u16string paddedLineColumnText(const LineColumn& at);

// The text of the line holding the position, without its line end.
std::u16string lineAt(std::u16string_view text, size_t position);

// Where line n (1-based) starts; nothing when there is no such line.
std::optional<size_t> lineStart(std::u16string_view text, long long n);

// The lines, each followed by CR LF (as a file is loaded into a text box).
std::u16string eachLineWithCrLf(const std::vector<std::u16string>& lines);

// The time window's 48 entries: "０時０分", "０時３０分" ... "２３時３０分".
std::array<std::u16string, 48> timeTableEntries();

}  // namespace app::kit
