/*
 * Converts between UTF-8 and UTF-16 and offers small trimming, splitting and formatting helpers.
 * The functions keep no state and return new strings, so results do not depend on the life of the
 * views passed in. Broken input to the converters becomes U+FFFD and the conversion goes on.
 */
#include "base/text.h"

#include <algorithm>

namespace base {

std::string toUtf8(std::u16string_view text) {
  std::string out;
  // Three bytes per unit is the most that can be needed: a surrogate pair takes four bytes for two
  // units.
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // For the pair D842 DFB7: 10000 + (42 << 10) + 3B7 = 20BB7, all hexadecimal. The extra step
      // of `i` skips the low half.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner has no valid UTF-8 form.
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // 日 is U+65E5: the top 4 bits give E6, the next 6 give 97, the last 6 give A5.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u16string fromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // These defaults stand for bytes that cannot start a sequence, such as a stray continuation
    // byte or FF.
    uint32_t c = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
    }
    if (len > 1) {
      bool ok = i + len <= text.size();
      // Keeps the payload bits of the lead byte: for length 3 the mask is 0F.
      uint32_t v = b & (0xFF >> (len + 1));
      for (size_t k = 1; ok && k < len; ++k) {
        const auto t = static_cast<unsigned char>(text[i + k]);
        ok = (t & 0xC0) == 0x80;
        v = (v << 6) | (t & 0x3F);
      }
      // Smallest value each length may encode, indexed by length; C0 80 would give 0, below 80,
      // and is refused as overlong.
      static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
      if (ok && v >= kMin[len] && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
        c = v;
      } else {
        // Steps over the lead byte only, so a valid character right after it survives: E3 41 gives
        // U+FFFD and "A".
        len = 1;
      }
    }
    if (c >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += len;
  }
  return out;
}

static bool isSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u3000';
}

std::u16string trim(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  return std::u16string(text.substr(b, e - b));
}

std::vector<std::u16string> splitListFields(std::u16string_view line, size_t count) {
  std::vector<std::u16string> fields(count);
  size_t pos = 0;
  for (auto& field : fields) {
    const size_t comma = line.find(u',', pos);
    if (comma == std::u16string_view::npos) {
      // `pos` stays where it is, so later fields get the same rest: "a,b" in four fields gives a,
      // b, b, b.
      field = line.substr(pos);
    } else {
      field = line.substr(pos, comma - pos);
      pos = comma + 1;
    }
  }
  return fields;
}

bool startsWith(std::u16string_view text, std::u16string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::u16string_view text, std::u16string_view suffix) {
  // The size check must come first: the subtraction would wrap around for a shorter text and
  // substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::u16string asciiLower(std::u16string_view text) {
  std::u16string out(text);
  for (auto& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

std::vector<std::u16string> split(std::u16string_view text, char16_t separator) {
  std::vector<std::u16string> parts;
  size_t start = 0;
  // Runs one step past the end to add the last part; empty text therefore gives one empty part,
  // where splitLines gives none.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

std::u16string toText(int64_t value, int width) {
  const bool negative = value < 0;
  // Negates as unsigned, since the smallest int64_t has no positive counterpart.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::u16string digits;
  // The body runs at least once, so 0 gives "0". The width counts digits without the sign: -5 with
  // width 3 gives "-005".
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), u'0');
  return negative ? u"-" + digits : digits;
}

std::u16string withFinalLineEnd(std::u16string_view text) {
  std::u16string ended(text);
  // A lone LF does not count as the end: "a" LF gets CR LF added, and empty text becomes CR LF.
  if (!endsWith(ended, kCrLf)) ended += kCrLf;
  return ended;
}

std::vector<std::u16string> splitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.emplace_back(text.substr(start, i - start));
      // Takes CR LF as one line end; otherwise the LF would add an empty line.
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace base
