/*
 * Converts bytes to Base64 text and back. Encoding takes three bytes at a time as a 24-bit number
 * and cuts it into four 6-bit indexes into kAlphabet; decoding turns characters back into indexes
 * with valueOf() and collects their bits until a byte is full.
 */
#include "base/base64.h"

#include <cstdint>

namespace base {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string toBase64(std::string_view bytes, size_t lineLength) {
  std::string out;
  out.reserve(bytes.size() * 4 / 3 + 4 + (lineLength ? bytes.size() / lineLength * 2 + 2 : 0));
  size_t column = 0;
  // Padding passes through here too, so it counts towards the line length.
  auto put = [&](char c) {
    out += c;
    if (lineLength != 0 && ++column == lineLength) {
      out += "\r\n";
      column = 0;
    }
  };
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" is 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
    const uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    put(kAlphabet[(n >> 18) & 63]);
    put(kAlphabet[(n >> 12) & 63]);
    put(kAlphabet[(n >> 6) & 63]);
    put(kAlphabet[n & 63]);
  }
  // One or two bytes are left. The missing ones count as zero bits: "M" gives "TQ==" and "Ma"
  // gives "TWE=".
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    put(kAlphabet[(n >> 18) & 63]);
    put(kAlphabet[(n >> 12) & 63]);
    put(two ? kAlphabet[(n >> 6) & 63] : '=');
    put('=');
  }
  // Ends a last line that is shorter than lineLength; a full one already got its CR LF from put().
  if (lineLength != 0 && column != 0) out += "\r\n";
  return out;
}

std::optional<std::string> fromBase64(std::string_view text) {
  while (!text.empty() && text.back() == '=' && text.size() % 4 != 1) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const int value = valueOf(c);
    // CR and LF are refused as well, so text that toBase64() cut into lines must be joined first.
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      // count is the number of bits not yet written. After "TW" 12 bits are in, the upper 8 give
      // 77 ("M") and 4 wait for the next character. Older bits run off the top of the unsigned
      // value without harm.
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xff);
    }
  }
  if (count >= 6) return std::nullopt;  // a lone character cannot end the text
  return out;
}

}  // namespace base
