#include "platform/password_protection.h"

#include <windows.h>
// after windows.h, which it needs
#include <dpapi.h>

namespace platform {
namespace {

// Ties the blobs to this program: another program of the same user that
// calls DPAPI without it cannot read them back.
constexpr char kEntropy[] = "dayleaf smtp password";

DATA_BLOB blobOf(std::string_view bytes) {
  return {static_cast<DWORD>(bytes.size()),
          reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

std::optional<std::string> takeOutput(BOOL ok, DATA_BLOB& output) {
  if (!ok) return std::nullopt;
  std::string bytes(reinterpret_cast<const char*>(output.pbData), output.cbData);
  SecureZeroMemory(output.pbData, output.cbData);
  LocalFree(output.pbData);
  return bytes;
}

}  // namespace

bool canProtectForUser() {
  return true;
}

std::optional<std::string> protectForUser(std::string_view secret) {
  DATA_BLOB input = blobOf(secret);
  DATA_BLOB entropy = blobOf(kEntropy);
  DATA_BLOB output{};
  const BOOL ok = CryptProtectData(&input, L"dayleaf", &entropy, nullptr, nullptr,
                                   CRYPTPROTECT_UI_FORBIDDEN, &output);
  return takeOutput(ok, output);
}

std::optional<std::string> unprotectForUser(std::string_view blob) {
  DATA_BLOB input = blobOf(blob);
  DATA_BLOB entropy = blobOf(kEntropy);
  DATA_BLOB output{};
  const BOOL ok = CryptUnprotectData(&input, nullptr, &entropy, nullptr, nullptr,
                                     CRYPTPROTECT_UI_FORBIDDEN, &output);
  return takeOutput(ok, output);
}

}  // namespace platform
