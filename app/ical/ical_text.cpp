/*
 * Converts between the bytes of an iCalendar file and its logical lines, names, parameters and
 * values. For reading, unfoldedLines comes first, then parseProperty on each line, then
 * unescapeText on a TEXT value, which parseProperty leaves escaped. For writing, escapeText comes
 * before foldedLine, since a raw line end inside a value would break the content line.
 */
#include "app/ical/ical_text.h"

#include <cctype>

namespace app::ical {

namespace {

constexpr size_t kMaxLineOctets = 75;

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string escapeText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '\\' || c == ',' || c == ';') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      // CR LF is one line end, so its LF is skipped and a single `\n` is written, not two.
      if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescapeText(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    // The backslash and the next character are taken together, so an escaped backslash followed by
    // n gives a backslash and an n, not a line end.
    const char next = value[++i];
    out += (next == 'n' || next == 'N') ? '\n' : next;
  }
  return out;
}

std::string foldedLine(std::string_view line) {
  std::string out;
  size_t limit = kMaxLineOctets;  // the first line; later ones lose one to the space
  while (line.size() > limit) {
    // `SUMMARY:` and thirty 3-byte characters make 98 bytes. Byte 75 lies inside a character, so
    // the cut moves back to 74, where one starts.
    size_t cut = limit;
    while (cut > 0 && isContinuationByte(line[cut])) --cut;
    if (cut == 0) cut = limit;  // not UTF-8: cut anyway rather than loop
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    limit = kMaxLineOctets - 1;
  }
  out.append(line);
  out += "\r\n";
  return out;
}

std::vector<ContentLine> unfoldedLines(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<ContentLine> lines;
  size_t number = 0;
  while (!bytes.empty()) {
    // Blank lines are dropped below but still counted, so the numbers match the file.
    ++number;
    const size_t end = bytes.find('\n');
    std::string_view physical = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (physical.ends_with('\r')) physical.remove_suffix(1);
    if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t') && !lines.empty()) {
      // Joined as bytes, so a character that a fold had split is whole again.
      lines.back().text.append(physical.substr(1));
    } else if (!physical.empty()) {
      lines.push_back({std::string(physical), number});
    }
  }
  return lines;
}

std::string Property::param(std::string_view wanted) const {
  // Keys are stored in upper case, so `wanted` must be too. The first of repeated parameters wins.
  for (const auto& [key, value] : params) {
    if (key == wanted) return value;
  }
  return {};
}

bool parseProperty(std::string_view line, Property& out) {
  out = Property{};
  size_t i = 0;
  auto readName = [&] {
    const size_t start = i;
    while (i < line.size() && line[i] != ';' && line[i] != ':' && line[i] != '=') ++i;
    return upper(line.substr(start, i - start));
  };
  out.name = readName();
  if (out.name.empty()) return false;
  while (i < line.size() && line[i] == ';') {
    ++i;
    std::string key = readName();
    if (i >= line.size() || line[i] != '=' || key.empty()) return false;
    ++i;
    std::string value;
    bool quoted = false;
    // Inside quotes, ; and : belong to the parameter: TZID="A:B" gives A:B, and the colon after
    // the closing quote starts the property's value.
    while (i < line.size() && (quoted || (line[i] != ';' && line[i] != ':'))) {
      if (line[i] == '"') {
        quoted = !quoted;
      } else {
        value += line[i];
      }
      ++i;
    }
    if (quoted) return false;
    out.params.emplace_back(std::move(key), std::move(value));
  }
  if (i >= line.size() || line[i] != ':') return false;
  out.value = std::string(line.substr(i + 1));
  return true;
}

}  // namespace app::ical
