// libFuzzer target: the readers of the mail window's files (the address
// books and the remembered passwords) with any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/netsync/mail_address_book.h"
#include "app/netsync/smtp_passwords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto entries = app::netsync::addressBookEntries(bytes, 50);
  if (entries.size() > 50) __builtin_trap();
  const auto passwords = app::netsync::passwordEntries(bytes);
  for (const auto& p : passwords) {
    if (p.server.empty() || p.login.empty() || p.protectedPassword.empty()) __builtin_trap();
  }
  (void)app::netsync::passwordFileLines(passwords);
  return 0;
}
