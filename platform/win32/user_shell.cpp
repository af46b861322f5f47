/*
 * Answers questions about the signed-in user's Windows account and Start menu folders, and passes
 * file checks and removal on to the base helpers. Failures come back as an empty name, nullopt or
 * false, never as a Windows error code.
 */
#include "platform/user_shell.h"

#include <windows.h>

#include <shlobj.h>

#include "base/files.h"
#include "base/wide_text.h"

namespace platform {
namespace {

class CurrentUserShell final : public UserShell {
 public:
  std::u16string userName() override {
    wchar_t name[256 + 1] = {};  // the logon name, up to 256 characters
    // The size counts the closing NUL, hence the 257 characters.
    DWORD size = static_cast<DWORD>(std::size(name));
    if (!GetUserNameW(name, &size)) return {};
    return base::fromWide(name);  // up to the first NUL
  }

  std::optional<std::u16string> startMenuFolder(StartMenuFolder which) override {
    const KNOWNFOLDERID& id =
        which == StartMenuFolder::Programs ? FOLDERID_Programs : FOLDERID_Startup;
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    std::optional<std::u16string> folder;
    if (SUCCEEDED(result) && path != nullptr) {
      folder = base::fromWide(path);
    }
    // The path must be freed even when the call failed; a null pointer is fine here.
    CoTaskMemFree(path);
    return folder;
  }

  bool folderExists(const std::u16string& path) override { return base::folderExists(path); }
  bool fileExists(const std::u16string& path) override { return base::fileExists(path); }
  bool removeFile(const std::u16string& path) override { return base::removeFile(path); }
};

}  // namespace

std::unique_ptr<UserShell> currentUserShell() {
  return std::make_unique<CurrentUserShell>();
}

}  // namespace platform
