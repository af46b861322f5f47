// The text layer of iCalendar files (RFC 5545): content lines, folding at 75
// octets, and the escapes of TEXT values. Files are UTF-8 with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app::ical {

// TEXT value escapes: "\" "," ";" as "\\" "\," "\;", a line end as "\n".
std::string escapeText(std::string_view utf8);
// The reverse; "\N" is a line end too, an unknown escape keeps its character.
std::string unescapeText(std::string_view value);

// One content line, folded: no line longer than 75 octets (CR LF not
// counted), continuation lines starting with one space, never splitting a
// UTF-8 character; every line ends in CR LF.
std::string foldedLine(std::string_view line);

// The logical lines of a file: CR LF or LF ends a line, a line that starts
// with a space or a tab continues the one before. Each keeps the number of
// the physical line it started on, for messages.
struct ContentLine {
  std::string text;
  size_t lineNumber;  // from 1
};
std::vector<ContentLine> unfoldedLines(std::string_view bytes);

// A content line split into its parts: NAME;PARAM=value;...:value. Names
// and parameter names in upper case; quoted parameter values unquoted.
struct Property {
  std::string name;
  std::vector<std::pair<std::string, std::string>> params;
  std::string value;
  std::string param(std::string_view name) const;  // empty when absent
};
// False when the line has no name or no ":" outside quotes.
bool parseProperty(std::string_view line, Property& out);

}  // namespace app::ical
