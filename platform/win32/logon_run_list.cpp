/*
 * Adds and removes the programs Windows starts when the current user logs on, kept as named values
 * under the user's Run key. Each call opens and closes the key itself, so the object holds no
 * state.
 */
#include "platform/logon_run_list.h"

#include <windows.h>

#include "base/wide_text.h"

namespace platform {
namespace {

using base::wide;

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class RegistryRunList final : public LogonRunList {
 public:
  bool set(const std::u16string& name, const std::u16string& commandLine) override {
    HKEY key = nullptr;
    // Opens the key, or creates it when it is not there yet. An existing value of the same name is
    // overwritten below.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_CREATE_SUB_KEY | KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return false;
    }
    // The data is the whole text with its ending NUL.
    const auto bytes = static_cast<DWORD>((commandLine.size() + 1) * sizeof(char16_t));
    const LSTATUS status = RegSetValueExW(
        key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(commandLine.c_str()), bytes);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
  }

  bool remove(const std::u16string& name) override {
    HKEY key = nullptr;
    const LSTATUS opened = RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &key);
    // Without the key there is no entry either, so the goal is reached. A missing value counts as
    // success below for the same reason, and removing twice gives true.
    if (opened == ERROR_FILE_NOT_FOUND) return true;
    if (opened != ERROR_SUCCESS) return false;
    const LSTATUS status = RegDeleteValueW(key, wide(name));
    RegCloseKey(key);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
};

}  // namespace

std::unique_ptr<LogonRunList> currentUserLogonRunList() {
  return std::make_unique<RegistryRunList>();
}

}  // namespace platform
