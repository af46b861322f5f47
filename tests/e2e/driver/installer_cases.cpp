// dayleaf's installer as built for this run (DAYLEAF_E2E_SETUP, the 64-bit
// installer of the 64-bit programs): a silent install into a chosen folder
// gives the programs, the Programs shortcut and the uninstall entry; dayleaf
// starts there; a silent uninstall removes the programs and keeps the notes.
#include <windows.h>

#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "setup_state.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\dayleaf";
constexpr const wchar_t* kPrograms[] = {L"dayleaf.exe",  L"startreg.exe", L"linkmaker.exe",
                                        L"koyomi1.dll",  L"koyomi3.dll",  L"Rokudll2.dll",
                                        L"uninstall.exe"};

class UninstallEntryRemoved {
 public:
  UninstallEntryRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey); }
  ~UninstallEntryRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey); }
  UninstallEntryRemoved(const UninstallEntryRemoved&) = delete;
  UninstallEntryRemoved& operator=(const UninstallEntryRemoved&) = delete;
};

std::optional<std::wstring> uninstallText(const wchar_t* name) {
  return userRegistryText(kUninstallKey, name);
}

void installsAndUninstallsSilently(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  const UninstallEntryRemoved noEntry;
  const fs::path setup = environmentPath(L"DAYLEAF_E2E_SETUP");
  const fs::path target = folder.parent_path() / L"インストール先 dayleaf";
  std::error_code error;
  fs::remove_all(target, error);

  {
    // dayleaf writes its data beside itself: Program Files is refused, in
    // any spelling.
    const fs::path refused = knownFolder(FOLDERID_ProgramFiles) / L"dayleaf";
    std::wstring lower = windowsPath(refused);
    CharLowerW(lower.data());
    Process installer = Process::start(setup, L"/S /D=" + lower, folder.parent_path());
    require(installer.waitForExit(60000), "the refused install ends");
    expect(installer.exitCode() == 2u, "an install below Program Files fails");
    expect(!fs::exists(refused), "nothing is installed there");
  }
  {
    Process installer =
        Process::start(setup, L"/S /D=" + windowsPath(target), folder.parent_path());
    require(installer.waitForExit(60000), "the silent install ends");
    expect(installer.exitCode() == 0u, "the install succeeds");
  }
  for (const wchar_t* name : kPrograms) {
    expect(fs::exists(target / name), "installed: " + utf8(std::wstring_view(name)));
  }
  expect(fs::exists(target / L"youbin.dat"), "the data files are installed");
  expect(uninstallText(L"DisplayName") == L"dayleaf", "the uninstall entry is there");
  expect(uninstallText(L"InstallLocation") == windowsPath(target),
         "the entry names the folder: " + utf8(uninstallText(L"InstallLocation").value_or(L"")));
  expect(
      uninstallText(L"UninstallString") == L"\"" + windowsPath(target / L"uninstall.exe") + L"\"",
      "the entry starts the quoted uninstaller");
  const std::optional<ShortcutSeen> shortcut = readShortcut(programsShortcut());
  expect(shortcut && shortcut->target == windowsPath(target / L"dayleaf.exe"),
         "the Programs shortcut starts the installed dayleaf");
  expect(!runValue(), "dayleaf is not started at logon unless asked");

  {
    Process dayleaf = dayleaf::start(target);
    ProgramWindow main = dayleaf::mainWindow(dayleaf);
    dayleaf::closeByMenu(main, dayleaf);
  }
  const fs::path note = target / L"yorozu" / L"20240401.txt";
  require(fs::is_directory(note.parent_path()), "the first start made the notes folder");
  std::ofstream(note, std::ios::binary) << "note kept\r\n";

  {
    Process uninstaller = Process::start(target / L"uninstall.exe", L"/S", folder.parent_path());
    // It goes on from a copy of itself in the temporary folder.
    expect(waitUntil(
               [&] {
                 return !uninstallText(L"DisplayName") && !fs::exists(target / L"uninstall.exe");
               },
               60000),
           "the silent uninstall ends");
  }
  for (const wchar_t* name : kPrograms) {
    expect(!fs::exists(target / name), "removed: " + utf8(std::wstring_view(name)));
  }
  expect(!fs::exists(programsShortcut()), "the Programs shortcut is removed");
  expect(readFile(note) == "note kept\r\n", "the user's note is kept");
  expect(fs::exists(target / L"option.dat"), "the settings are kept");
}

constexpr Case kCases[] = {
    {"setup_installs_and_uninstalls_silently", installsAndUninstallsSilently},
};

}  // namespace

std::span<const Case> installerCases() {
  return kCases;
}

}  // namespace e2e
