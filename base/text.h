// UTF-16 text helpers. All text the user sees, types or stores is std::u16string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// UTF-8 <-> UTF-16 at the edges (logs, test messages, POSIX paths). Invalid
// sequences become U+FFFD; nothing is dropped silently.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

// ASCII-only helpers, exact for the letters and digits our formats use.
std::u16string trim(std::u16string_view text);  // spaces, tabs, CR, LF, U+3000
bool startsWith(std::u16string_view text, std::u16string_view prefix);
bool endsWith(std::u16string_view text, std::u16string_view suffix);
std::u16string asciiLower(std::u16string_view text);
std::vector<std::u16string> split(std::u16string_view text, char16_t separator);

// Splits a line of a list file into `count` fields joined by commas, without
// quoting: each field runs to the next comma; when no comma is left, the rest
// of the line stands for every remaining field. A further comma after the
// last field and what follows it are ignored.
std::vector<std::u16string> splitListFields(std::u16string_view line, size_t count);

// Decimal text of an integer, optionally left-padded with zeros to `width`.
std::u16string toText(int64_t value, int width = 0);

// Splits text at CR LF, lone LF or lone CR; a final line end adds no empty line.
std::vector<std::u16string> splitLines(std::u16string_view text);

inline constexpr std::u16string_view kCrLf = u"\r\n";

// The text and a final CR LF, unless it already ends with one: what a text
// file holds for a box that shows each of its lines followed by CR LF, so
// that a file read and written back stays the same.
std::u16string withFinalLineEnd(std::u16string_view text);

}  // namespace base
