// The logged-on user as the setup programs see the system: the user's name,
// the Start menu folders the system keeps for the user, and whether folders
// and files exist. Windows only.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class StartMenuFolder { Programs, Startup };

class UserShell {
 public:
  virtual ~UserShell() = default;
  // The logon name; empty when the system does not tell it.
  virtual std::u16string userName() = 0;
  // The user's own folder, without a trailing separator, as the system
  // knows it (moved or redirected profiles included); nothing when it does
  // not know it.
  virtual std::optional<std::u16string> startMenuFolder(StartMenuFolder which) = 0;
  virtual bool folderExists(const std::u16string& path) = 0;
  virtual bool fileExists(const std::u16string& path) = 0;
  // True when the file was there and is gone.
  [[nodiscard]] virtual bool removeFile(const std::u16string& path) = 0;
};

std::unique_ptr<UserShell> currentUserShell();

}  // namespace platform
