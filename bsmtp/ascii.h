// ASCII helpers of the SMTP client: the protocol's words are ASCII whatever
// the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bsmtp {

inline bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
inline bool isAlpha(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool isAsciiText(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

std::string upperAscii(std::string_view text);
// Words separated by spaces or tabs.
std::vector<std::string> splitWords(std::string_view text);
// True when the text holds a CR or LF (or a NUL), which would end a protocol line.
bool hasLineBreak(std::string_view text);

}  // namespace bsmtp
