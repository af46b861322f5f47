// What the setup programs and the installer leave in the Wine prefix, read
// back through the system's own interfaces: the Run value "dayleaf" with the
// registry functions, shortcut files with IShellLinkW, the user's Start menu
// folders as the system knows them.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

std::optional<std::wstring> runValue();
void setRunValue(const std::wstring& commandLine);

// A string value under HKEY_CURRENT_USER; nothing when it is not there.
std::optional<std::wstring> userRegistryText(const wchar_t* key, const wchar_t* name);

std::filesystem::path knownFolder(const KNOWNFOLDERID& id);
std::filesystem::path programsShortcut();  // dayleaf.lnk in the user's Programs folder
std::filesystem::path startupShortcut();   // dayleaf.lnk in the user's Startup folder

struct ShortcutSeen {
  std::wstring target;
  std::wstring arguments;
  std::wstring workingFolder;
  std::wstring iconFile;
  int iconIndex = 0;
  WORD hotKey = 0;
};
std::optional<ShortcutSeen> readShortcut(const std::filesystem::path& path);

// The path as Windows spells it: "\" between folders.
std::wstring windowsPath(const std::filesystem::path& path);

// Removes the Run value and the two shortcuts when made and when gone: Wine
// starts what they name whenever the prefix starts again.
class SetupLeftoversRemoved {
 public:
  SetupLeftoversRemoved() { remove(); }
  ~SetupLeftoversRemoved() { remove(); }
  SetupLeftoversRemoved(const SetupLeftoversRemoved&) = delete;
  SetupLeftoversRemoved& operator=(const SetupLeftoversRemoved&) = delete;

 private:
  static void remove();
};

}  // namespace e2e
