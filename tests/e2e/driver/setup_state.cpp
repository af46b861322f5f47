/*
 * Gives the test cases access to the per-user state that the setup programs change. The registry
 * and shortcut helpers build on one key, one value name and one shortcut file name, so what a case
 * reads back is the same entry that SetupLeftoversRemoved deletes. An absent value or a link that
 * cannot be loaded comes back as nullopt, while writes and deletions drop their errors.
 */
#include "setup_state.h"

#include <objidl.h>

#include <system_error>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

template <typename Interface>
struct Released {
  Interface* object = nullptr;
  ~Released() {
    if (object != nullptr) object->Release();
  }
};

}  // namespace

std::optional<std::wstring> userRegistryText(const wchar_t* key, const wchar_t* name) {
  DWORD bytes = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The first call reported a size in bytes that counts the terminator, and one spare element is
  // added. For 6 bytes the vector has 4 elements; the string built from it stops at the first
  // zero.
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
  if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text.data());
}

std::optional<std::wstring> runValue() {
  return userRegistryText(kRunKey, L"dayleaf");
}

void setRunValue(const std::wstring& commandLine) {
  RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, L"dayleaf", REG_SZ, commandLine.c_str(),
                  static_cast<DWORD>((commandLine.size() + 1) * sizeof(wchar_t)));
}

fs::path knownFolder(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  fs::path folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path))) folder = path;
  // Needed after a failed call too; a null pointer is accepted.
  CoTaskMemFree(path);
  return folder;
}

fs::path programsShortcut() {
  return knownFolder(FOLDERID_Programs) / L"dayleaf.lnk";
}

fs::path startupShortcut() {
  return knownFolder(FOLDERID_Startup) / L"dayleaf.lnk";
}

std::optional<ShortcutSeen> readShortcut(const fs::path& path) {
  // S_FALSE, for a thread that already has COM, is a success as well and needs its own
  // CoUninitialize; after a failure there must be none.
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return std::nullopt;
  std::optional<ShortcutSeen> seen;
  {
    // The inner block ends before CoUninitialize, so both interfaces are released while COM is
    // still up.
    Released<IShellLinkW> link;
    Released<IPersistFile> file;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link.object))) &&
        SUCCEEDED(link.object->QueryInterface(IID_IPersistFile,
                                              reinterpret_cast<void**>(&file.object))) &&
        SUCCEEDED(file.object->Load(path.c_str(), STGM_READ))) {
      wchar_t text[MAX_PATH * 2] = {};
      ShortcutSeen s;
      link.object->GetPath(text, MAX_PATH * 2, nullptr, SLGP_RAWPATH);
      s.target = text;
      // Emptied between the calls so that a getter that fails leaves an empty field, not the text
      // of the one before.
      text[0] = 0;
      link.object->GetArguments(text, MAX_PATH * 2);
      s.arguments = text;
      text[0] = 0;
      link.object->GetWorkingDirectory(text, MAX_PATH * 2);
      s.workingFolder = text;
      text[0] = 0;
      link.object->GetIconLocation(text, MAX_PATH * 2, &s.iconIndex);
      s.iconFile = text;
      link.object->GetHotkey(&s.hotKey);
      seen = std::move(s);
    }
  }
  CoUninitialize();
  return seen;
}

std::wstring windowsPath(const fs::path& path) {
  return fs::path(path).make_preferred().wstring();
}

void SetupLeftoversRemoved::remove() {
  RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"dayleaf");
  std::error_code ignored;
  fs::remove(programsShortcut(), ignored);
  fs::remove(startupShortcut(), ignored);
}

}  // namespace e2e
