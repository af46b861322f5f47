// The system's ANSI code page through the Win32 conversion functions.
#include <windows.h>

#include "base/ansi_codec.h"

namespace base {

std::u16string ansiToUtf16(std::string_view bytes) {
  // The conversion function treats a length of zero as an error, so empty text is answered here.
  if (bytes.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  // The first call only measured. As the length is passed explicitly, n counts no terminating
  // zero.
  std::u16string out(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                      reinterpret_cast<wchar_t*>(out.data()), n);
  return out;
}

std::optional<std::string> utf16ToAnsi(std::u16string_view text) {
  if (text.empty()) return std::string();
  // wchar_t is 16 bits wide on Windows, so the UTF-16 units can be passed as they are.
  const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int len = static_cast<int>(text.size());
  BOOL lost = FALSE;
  const int n =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, len, nullptr, 0, nullptr, &lost);
  // Without best-fit mapping, a character that has no exact counterpart sets lost instead of
  // turning into a lookalike.
  if (n <= 0 || lost) return std::nullopt;
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, len, out.data(), n, nullptr, &lost);
  if (lost) return std::nullopt;
  return out;
}

int ansiCodePage() {
  return static_cast<int>(GetACP());
}

}  // namespace base
