// CP932 through the C library's iconv (glibc knows CP932 with the Microsoft
// extensions, the same mapping Windows uses for code page 932). iconv is asked
// once per byte, byte pair and character to fill two tables; texts are then
// converted through the tables, many times faster than iconv converts them.
#include <iconv.h>

#include <array>
#include <cerrno>
#include <vector>

#include "base/ansi_codec.h"
#include "base/text.h"

namespace base {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  enum class Result { Done, Incomplete, Invalid };
  // Converts all of `in`; `out` gets what came out.
  Result convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[16];
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
    out.assign(buffer, sizeof buffer - outLeft);
    if (rc != static_cast<size_t>(-1) && inLeft == 0) return Result::Done;
    return errno == EINVAL ? Result::Incomplete : Result::Invalid;
  }

 private:
  iconv_t cd_;
};

constexpr char16_t kLeadByte = 0xFFFF;     // in the byte table: the first of a pair
constexpr char16_t kNoCharacter = 0xFFFF;  // in the pair table: no such pair
constexpr uint16_t kUnmapped = 0xFFFF;     // in the character table: not in the code page

char16_t utf16Of(const std::string& bytes) {
  return static_cast<char16_t>(static_cast<uint8_t>(bytes[0]) |
                               (static_cast<uint8_t>(bytes[1]) << 8));
}

struct DecodeTables {
  std::array<char16_t, 256> bytes{};  // a single byte's character, U+FFFD or kLeadByte
  std::vector<char16_t> pairs;        // lead * 256 + trail -> character or kNoCharacter

  DecodeTables() : pairs(256 * 256, kNoCharacter) {
    Converter toUtf16("UTF-16LE", "CP932");
    std::string out;
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const auto result = toUtf16.convert(std::string_view(&byte, 1), out);
      bytes[b] = result == Converter::Result::Incomplete                ? kLeadByte
                 : result == Converter::Result::Done && out.size() == 2 ? utf16Of(out)
                                                                        : u'\uFFFD';
      if (bytes[b] != kLeadByte) continue;
      for (int t = 0; t < 256; ++t) {
        const char pair[2] = {byte, static_cast<char>(t)};
        if (toUtf16.convert(std::string_view(pair, 2), out) == Converter::Result::Done &&
            out.size() == 2) {
          pairs[b * 256 + t] = utf16Of(out);
        }
      }
    }
  }
};

struct EncodeTable {
  std::vector<uint16_t> bytes;  // character -> byte, lead << 8 | trail, or kUnmapped

  EncodeTable() : bytes(0x10000, kUnmapped) {
    Converter toCp932("CP932", "UTF-16LE");
    std::string out;
    for (uint32_t c = 0; c < 0x10000; ++c) {
      if (c >= 0xD800 && c <= 0xDFFF) continue;  // halves of pairs: none is in the code page
      const char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
      if (toCp932.convert(std::string_view(unit, 2), out) != Converter::Result::Done) continue;
      if (out.size() == 1) bytes[c] = static_cast<uint8_t>(out[0]);
      if (out.size() == 2) {
        bytes[c] =
            static_cast<uint16_t>(static_cast<uint8_t>(out[0]) << 8 | static_cast<uint8_t>(out[1]));
      }
    }
  }
};

}  // namespace

std::u16string ansiToUtf16(std::string_view bytes) {
  static const DecodeTables tables;
  std::u16string out(bytes.size(), u'\0');  // never more characters than bytes
  size_t n = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<uint8_t>(bytes[i]);
    const char16_t c = tables.bytes[b];
    if (c != kLeadByte) {
      out[n++] = c;
      continue;
    }
    // A lead byte without a valid trail is one bad character; the next byte
    // is read again on its own.
    const char16_t pair = i + 1 < bytes.size()
                              ? tables.pairs[b * 256 + static_cast<uint8_t>(bytes[i + 1])]
                              : kNoCharacter;
    if (pair == kNoCharacter) {
      out[n++] = u'\uFFFD';
    } else {
      out[n++] = pair;
      ++i;
    }
  }
  out.resize(n);
  return out;
}

std::optional<std::string> utf16ToAnsi(std::u16string_view text) {
  static const EncodeTable table;
  std::string out;
  out.reserve(text.size() * 2);
  for (char16_t c : text) {
    const uint16_t encoded = table.bytes[c];
    if (encoded == kUnmapped) return std::nullopt;
    if (encoded > 0xFF) out += static_cast<char>(encoded >> 8);
    out += static_cast<char>(encoded & 0xFF);
  }
  return out;
}

int ansiCodePage() {
  return 932;
}

}  // namespace base
