// The ANSI code page codec: CP932 (Shift_JIS) on Linux, the system's ANSI
// code page on Windows. Data files are stored in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// Bytes in the code page -> UTF-16. Bytes that do not decode become U+FFFD.
std::u16string ansiToUtf16(std::string_view bytes);

// UTF-16 -> code page bytes, or nothing when a character has no place in the
// code page (the caller then keeps the text another way, never as "?").
std::optional<std::string> utf16ToAnsi(std::u16string_view text);

// The code page's number (932 for Shift_JIS).
int ansiCodePage();

}  // namespace base
