// CP932 through the C library's iconv (glibc knows CP932 with the Microsoft
// extensions, the same mapping Windows uses for code page 932).
#include <iconv.h>

#include <cerrno>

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
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

}  // namespace

std::u16string ansiToUtf16(std::string_view bytes) {
  thread_local Converter conv("UTF-16LE", "CP932");
  std::u16string out;
  out.reserve(bytes.size());
  iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
  size_t pos = 0;
  while (pos < bytes.size()) {
    char16_t buffer[256];
    char* in = const_cast<char*>(bytes.data() + pos);
    size_t inLeft = bytes.size() - pos;
    char* outPtr = reinterpret_cast<char*>(buffer);
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, (sizeof buffer - outLeft) / sizeof(char16_t));
    pos = bytes.size() - inLeft;
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      out += u'\uFFFD';  // an invalid or truncated byte sequence
      ++pos;
      iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::optional<std::string> utf16ToAnsi(std::u16string_view text) {
  thread_local Converter conv("CP932", "UTF-16LE");
  std::string out;
  out.reserve(text.size() * 2);
  iconv(conv.get(), nullptr, nullptr, nullptr, nullptr);
  const char* begin = reinterpret_cast<const char*>(text.data());
  size_t inLeft = text.size() * sizeof(char16_t);
  char* in = const_cast<char*>(begin);
  while (inLeft > 0) {
    char buffer[512];
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(conv.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof buffer - outLeft);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) return std::nullopt;
  }
  return out;
}

}  // namespace base
