// The programs Windows starts when the current user logs on: the string
// values of the user's Run key
// (HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run).
// Windows only.
#pragma once

#include <memory>
#include <string>

namespace platform {

class LogonRunList {
 public:
  virtual ~LogonRunList() = default;
  // Adds the entry or replaces its command line; false when the key could
  // not be opened or the value not written.
  [[nodiscard]] virtual bool set(const std::u16string& name, const std::u16string& commandLine) = 0;
  // Removes the entry; true also when there was none to remove.
  [[nodiscard]] virtual bool remove(const std::u16string& name) = 0;
};

std::unique_ptr<LogonRunList> currentUserLogonRunList();

}  // namespace platform
