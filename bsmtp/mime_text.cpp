/*
 * Turns text and times into the forms mail headers and the DATA command need. Header text and
 * parameter values each take a readable form when they are plain ASCII, and otherwise an encoded
 * one cut between characters so every piece decodes alone. Line ends are normalised by withCrLf
 * before length or dots matter, since dotStuffed recognises a new line by its LF. The functions
 * keep no state between calls.
 */
#include "bsmtp/mime_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/base64.h"

namespace bsmtp {
namespace {

// Days since 1970-01-01 -> civil date (proleptic Gregorian).
void civilFromDays(int64_t days, int& year, int& month, int& day) {
  // Moves day 0 to 1 March of year 0, so a leap day comes last in its year and the month lengths
  // follow one formula.
  days += 719468;
  // 400 years have 146097 days. The adjustment for negative values makes the division round down.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365. For 1970-01-01, day 135080 of era 4 gives
  // (135080 - 92 + 3 - 0) / 365 = 369.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0, and five months from March on span 153 days. Day 306 of the year
  // gives index 10, which is January, day 1; January and February belong to the next calendar
  // year, hence 1600 + 369 + 1 = 1970.
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds down where C++ rounds toward zero: one second before 1970 is day -1, second 86399, not
// day 0 with a negative time.
int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Bytes of the UTF-8 character that starts with `lead` (1 for a stray byte).
size_t utf8Length(unsigned char lead) {
  // Continuation bytes and leads from 0xF8 count as 1, so loops that step by this length always
  // advance.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

namespace {

bool isPlainHeaderText(std::string_view text) {
  // Text with "=?" must be encoded even if ASCII, or a reader could take it for an encoded word.
  // The 900-byte cap keeps an unbreakable word under the hard limit of 998.
  if (text.find("=?") != std::string_view::npos || text.size() > 900) return false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7f) return false;
  }
  return true;
}

// Plain text folded before a space wherever the line would grow too long.
std::string foldedAtSpaces(std::string_view text, size_t firstLineUsed, size_t lineLimit) {
  std::string out;
  size_t lineLength = firstLineUsed;
  size_t i = 0;
  while (i < text.size()) {
    // The next word with the spaces before it.
    size_t end = i;
    while (end < text.size() && text[end] == ' ') ++end;
    while (end < text.size() && text[end] != ' ') ++end;
    const std::string_view piece = text.substr(i, end - i);
    // The break goes before the piece's own spaces, which then mark the continuation line, so
    // unfolding restores the text exactly. The first piece is never moved, as nothing precedes it.
    if (i > 0 && piece.starts_with(' ') && lineLength + piece.size() > lineLimit) {
      out += "\r\n";
      lineLength = 0;
    }
    out += piece;
    lineLength += piece.size();
    i = end;
  }
  return out;
}

// The percent-encoded form of one character's bytes.
std::string percentEncoded(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    const bool keep = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                      u == '.' || u == '-' || u == '_';
    if (keep) {
      out += c;
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", u);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string encodeHeaderText(std::string_view utf8, size_t firstLineUsed, size_t lineLimit) {
  if (isPlainHeaderText(utf8)) return foldedAtSpaces(utf8, firstLineUsed, lineLimit);

  // "=?UTF-8?B?" and "?=" take 12 characters; each 3 bytes take 4 more.
  constexpr size_t kWordFrame = 12;
  // A 4-byte character needs 8 base64 characters, so a word takes at least 20.
  constexpr size_t kShortestRoom = kWordFrame + 8;  // room for a 4-byte character
  std::string out;
  size_t used = firstLineUsed;
  size_t i = 0;
  while (i < utf8.size()) {
    // Each word after the first starts a new line; the first does so when fewer than 20 characters
    // are left. A line holding just its leading space is not broken again, as that would gain
    // nothing.
    if (!out.empty() || used + kShortestRoom > lineLimit) {
      if (!out.empty() || used > 1) {
        out += "\r\n ";
        used = 1;
      }
    }
    constexpr size_t kLongestWord = 75;  // RFC 2047 2
    const size_t free = std::min(lineLimit > used ? lineLimit - used : 0, kLongestWord);
    const size_t room = free > kWordFrame ? free - kWordFrame : 8;
    // After "Subject: ", 69 characters are free and 57 remain inside the frame: 57 / 4 * 3 = 42
    // bytes, which become 56 characters and a word of 68, ending the line at 77.
    const size_t bytesPerWord = std::max<size_t>(room / 4 * 3, 6);
    size_t end = i;
    while (end < utf8.size()) {
      const size_t next = end + utf8Length(static_cast<unsigned char>(utf8[end]));
      // Stops before a character that would overfill the word, but takes at least one so the outer
      // loop advances.
      if (next - i > bytesPerWord && end > i) break;
      // A sequence cut off at the end of the text is clipped to the bytes that exist.
      end = std::min(next, utf8.size());
    }
    const std::string word = "=?UTF-8?B?" + base::toBase64(utf8.substr(i, end - i)) + "?=";
    out += word;
    used += word.size();
    i = end;
  }
  return out;
}

std::string mimeParameter(std::string_view name, std::string_view utf8) {
  const std::string quoted = std::string(name) + "=\"" + std::string(utf8) + "\"";
  // A quote or backslash would need escaping inside the quotes, so such values take the encoded
  // form.
  const bool quotable = isPlainHeaderText(utf8) && utf8.find('"') == std::string_view::npos &&
                        utf8.find('\\') == std::string_view::npos;
  // Each on a line of its own: " name*12*=" before it and ";" after it.
  constexpr size_t kRoomOnALine = kHeaderLineLimit - 20;
  if (quotable && quoted.size() <= kRoomOnALine) return quoted;

  std::string out;
  // The character set is named in the first segment alone; the numbered ones after it continue the
  // same value.
  std::string segment = "UTF-8''";
  int number = 0;
  auto finishSegment = [&] {
    if (number > 0) out += ";\r\n ";
    // The star after the number marks the segment as percent-encoded.
    out += std::string(name) + "*" + std::to_string(number++) + "*=" + segment;
    segment.clear();
  };
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t length =
        std::min(utf8Length(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string encoded = percentEncoded(utf8.substr(i, length));
    // Closes the segment before adding a character that would not fit; one character takes up to
    // 12 places, as "%F0%9F%98%80" does.
    if (!segment.empty() && segment.size() + encoded.size() > kRoomOnALine) finishSegment();
    segment += encoded;
    i += length;
  }
  if (!segment.empty() || number == 0) finishSegment();
  return out;
}

std::string withCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += "\r\n";
      // Swallows the LF of a CR LF pair, which would otherwise become two line ends.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string dotStuffed(std::string_view message) {
  std::string out;
  out.reserve(message.size() + 8);
  bool lineStart = true;
  for (const char c : message) {
    // The server removes one leading dot per line. Without the doubling, a body line of a single
    // dot would end the message.
    if (lineStart && c == '.') out += '.';
    out += c;
    lineStart = c == '\n';
  }
  // The closing dot counts only on its own line, so an unfinished last line is ended first; an
  // empty message gives just the dot line.
  if (!lineStart) out += "\r\n";
  out += ".\r\n";
  return out;
}

size_t longestLine(std::string_view text) {
  size_t longest = 0;
  size_t length = 0;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      length = 0;
    } else {
      longest = std::max(longest, ++length);
    }
  }
  return longest;
}

std::string mailDate(int64_t unixSeconds, int offsetMinutes) {
  // Starts at Thursday because day 0 was one; the index is `days` modulo 7.
  static constexpr std::array<const char*, 7> kDays = {"Thu", "Fri", "Sat", "Sun",
                                                       "Mon", "Tue", "Wed"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int64_t local = unixSeconds + int64_t{offsetMinutes} * 60;
  const int64_t days = floorDiv(local, 86400);
  const int64_t secondOfDay = local - days * 86400;
  int year = 0, month = 0, day = 0;
  civilFromDays(days, year, month, day);
  // The added 7 keeps days before 1970 in range: day -1 gives 6, Wednesday.
  const int64_t weekday = ((days % 7) + 7) % 7;  // 1970-01-01 was a Thursday
  // The sign is printed apart from the digits, so -210 minutes becomes "-0330".
  const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d",
                kDays[static_cast<size_t>(weekday)], day, kMonths[static_cast<size_t>(month - 1)],
                year, static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                static_cast<int>(secondOfDay % 60), offsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return text;
}

}  // namespace bsmtp
