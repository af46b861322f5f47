/*
 * Works on protocol text byte by byte, comparing with ASCII ranges so that no locale can change
 * the result.
 */
#include "bsmtp/ascii.h"

namespace bsmtp {

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::vector<std::string> splitWords(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Blanks at the end leave an empty stretch, which is not a word.
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

bool hasLineBreak(std::string_view text) {
  // The length 3 keeps the NUL in the set; without it the literal would end there.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace bsmtp
