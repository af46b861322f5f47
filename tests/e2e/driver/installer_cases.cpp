// dayleaf's installer as built for this run (DAYLEAF_E2E_SETUP, the 64-bit
// installer of the 64-bit programs): a silent install into a chosen folder
// gives the programs, the Programs shortcut and the uninstall entry; dayleaf
// starts there; a silent uninstall removes the programs and keeps the notes.
// Two installs side by side: each uninstaller removes only what is its own,
// and deletes the data only of a folder setup made.
#include <windows.h>

#include <fstream>
#include <vector>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "setup_state.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// One key per user, whatever the folder: a later install overwrites the entry of an earlier one,
// which the cases with two installs depend on.
constexpr wchar_t kUninstallKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\dayleaf";
// The files an install must bring and an uninstall must take away, the uninstaller among them.
// Data files are left out, because they may stay.
constexpr const wchar_t* kPrograms[] = {L"dayleaf.exe",  L"startreg.exe", L"linkmaker.exe",
                                        L"koyomi1.dll",  L"koyomi3.dll",  L"Rokudll2.dll",
                                        L"uninstall.exe"};

// Clears the uninstall entry when a case begins and again when its scope ends, so an entry left by
// one case cannot answer the checks of another. It is not copyable, since the end of a copy would
// delete the entry in the middle of a case.
class UninstallEntryRemoved {
 public:
  // The result is ignored because a missing key is already the wanted state.
  UninstallEntryRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey); }
  ~UninstallEntryRemoved() { RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey); }
  UninstallEntryRemoved(const UninstallEntryRemoved&) = delete;
  UninstallEntryRemoved& operator=(const UninstallEntryRemoved&) = delete;
};

std::optional<std::wstring> uninstallText(const wchar_t* name) {
  return userRegistryText(kUninstallKey, name);
}

// Follows one copy through its life: refused folders, install, first start, uninstall. The start
// comes in between because it creates the notes folder and the settings whose survival is checked
// at the end.
void installsAndUninstallsSilently(const fs::path& folder) {
  // Both guards need names: an unnamed temporary would be destroyed at the end of its own
  // statement and clean nothing up after the case.
  const SetupLeftoversRemoved clean;
  const UninstallEntryRemoved noEntry;
  const fs::path setup = environmentPath(L"DAYLEAF_E2E_SETUP");
  // The name has Japanese letters and a space on purpose for the checks of the entry's path and
  // its quotes.
  const fs::path target = folder.parent_path() / L"インストール先 dayleaf";
  std::error_code error;
  // A folder left by an earlier run would make the "installed" checks pass by themselves. With the
  // error code, a failure here does not throw.
  fs::remove_all(target, error);

  {
    // dayleaf writes its data beside itself: Program Files is refused, in
    // any spelling.
    const fs::path refused = knownFolder(FOLDERID_ProgramFiles) / L"dayleaf";
    std::wstring lower = windowsPath(refused);
    // Works in place on the string's own buffer; the length stays the same.
    CharLowerW(lower.data());
    wchar_t shortName[MAX_PATH] = {};
    // Asks for the short form of Program Files itself and adds \dayleaf afterwards, since Windows
    // finds a short name only for a path that exists.
    GetShortPathNameW(windowsPath(refused.parent_path()).c_str(), shortName, MAX_PATH);
    for (const std::wstring& spelt : {lower, std::wstring(shortName) + L"\\dayleaf"}) {
      Process installer = Process::start(setup, L"/S /D=" + spelt, folder.parent_path());
      require(installer.waitForExit(60000), "the refused install ends");
      expect(installer.exitCode() == 2u,
             "an install below Program Files fails: " + utf8(std::wstring_view(spelt)));
      expect(!fs::exists(refused), "nothing is installed there");
    }
  }
  {
    // The folder after /D= comes last and without quotes although it holds a space. The check of
    // InstallLocation below shows that it arrives whole.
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
  // The folder has a space, so without the quotes Windows could take only the part before it as
  // the program.
  expect(
      uninstallText(L"UninstallString") == L"\"" + windowsPath(target / L"uninstall.exe") + L"\"",
      "the entry starts the quoted uninstaller");
  const std::optional<ShortcutSeen> shortcut = readShortcut(programsShortcut());
  expect(shortcut && shortcut->target == windowsPath(target / L"dayleaf.exe"),
         "the Programs shortcut starts the installed dayleaf");
  expect(!runValue(), "dayleaf is not started at logon unless asked");

  {
    // The program is closed again before the uninstall, because Windows does not delete a running
    // program's file.
    Process dayleaf = dayleaf::start(target);
    ProgramWindow main = dayleaf::mainWindow(dayleaf);
    dayleaf::closeByMenu(main, dayleaf);
  }
  const fs::path note = target / L"yorozu" / L"20240401.txt";
  require(fs::is_directory(note.parent_path()), "the first start made the notes folder");
  // The unnamed stream closes at the end of this statement, so the note is on the disk before the
  // uninstaller starts.
  std::ofstream(note, std::ios::binary) << "note kept\r\n";

  {
    Process uninstaller = Process::start(target / L"uninstall.exe", L"/S", folder.parent_path());
    // It goes on from a copy of itself in the temporary folder.
    expect(waitUntil(
               [&] {
                 // The end of the started process says nothing about the end of the work, so two
                 // results are awaited together: the registry entry and the uninstaller file must
                 // both be gone.
                 return !uninstallText(L"DisplayName") && !fs::exists(target / L"uninstall.exe");
               },
               60000),
           "the silent uninstall ends");
  }
  for (const wchar_t* name : kPrograms) {
    expect(!fs::exists(target / name), "removed: " + utf8(std::wstring_view(name)));
  }
  expect(!fs::exists(programsShortcut()), "the Programs shortcut is removed");
  // Run without /DATA, the uninstall must leave both the note and the settings.
  expect(readFile(note) == "note kept\r\n", "the user's note is kept");
  expect(fs::exists(target / L"option.dat"), "the settings are kept");
}


// A silent install into `target` with more `options`; stops the case when it fails.
void installInto(const fs::path& target, std::wstring_view options = L"") {
  const fs::path setup = environmentPath(L"DAYLEAF_E2E_SETUP");
  // The options go before /D=, because the unquoted folder takes the rest of the command line.
  Process installer = Process::start(setup, L"/S " + std::wstring(options) + L" /D=" +
                                                windowsPath(target),
                                     target.parent_path());
  require(installer.waitForExit(60000), "the silent install ends");
  require(installer.exitCode() == 0u, "the install succeeds: " + utf8(target.wstring()));
}

// A silent uninstall of the copy in `target`; it goes on from a copy of
// itself, so the case waits until its uninstaller is gone.
void uninstall(const fs::path& target, std::wstring_view options = L"") {
  Process uninstaller = Process::start(target / L"uninstall.exe", L"/S " + std::wstring(options),
                                       target.parent_path());
  require(waitUntil([&] { return !fs::exists(target / L"uninstall.exe"); }, 60000),
          "the silent uninstall ends");
  // Its last steps come after the uninstaller file is deleted.
  Sleep(2000);
}

// Gives a path beside the case's folder with nothing there. It does not create the folder, so the
// caller decides whether setup finds one of the user's or makes its own.
fs::path freshFolder(const fs::path& folder, const wchar_t* name) {
  const fs::path path = folder.parent_path() / name;
  std::error_code error;
  fs::remove_all(path, error);
  return path;
}

// Both copies share one uninstall entry and one shortcut. The case checks that removing one copy
// leaves the other's alone, and that /DATA deletes data only where setup made the folder.
void twoInstallsUninstallOnlyTheirOwn(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  const UninstallEntryRemoved noEntry;
  // B is a folder of the user's, empty; A is made by setup.
  const fs::path b = freshFolder(folder, L"B");
  const fs::path a = freshFolder(folder, L"A");
  // Made before the install, so for setup B is a folder that already existed, while A is not there
  // yet.
  fs::create_directories(b);
  // B goes first so that the shared entry and shortcut end up naming A. Uninstalling B then meets
  // an entry that is not its own.
  installInto(b);
  installInto(a);
  writeFile(b / L"yorozu" / L"20240401.txt", "note in B\r\n");
  std::vector<fs::path> filesOfB;
  // Lists the data files before the uninstall, so that each can be looked for afterwards by name.
  for (const auto& entry : fs::recursive_directory_iterator(b)) {
    // The programs go; the data stay.
    std::wstring extension = entry.path().extension().wstring();
    // Lower case makes .EXE and .exe count alike in the comparison below.
    CharLowerW(extension.data());
    const bool program = extension == L".exe" || extension == L".dll";
    // setup.ini is left out of the list, so the case does not demand that it stays.
    if (entry.is_regular_file() && !program && entry.path().filename() != L"setup.ini") {
      filesOfB.push_back(entry.path());
    }
  }

  // Even with /DATA the files stay, because the folder was there before setup ran.
  uninstall(b, L"/DATA");
  for (const fs::path& file : filesOfB) {
    expect(fs::exists(file), "B keeps " + utf8(file.wstring()));
  }
  for (const wchar_t* name : kPrograms) {
    expect(fs::exists(a / name), "A keeps " + utf8(std::wstring_view(name)));
  }
  expect(uninstallText(L"InstallLocation") == windowsPath(a), "A's uninstall entry stays");
  const std::optional<ShortcutSeen> shortcut = readShortcut(programsShortcut());
  expect(shortcut && shortcut->target == windowsPath(a / L"dayleaf.exe"),
         "A's Programs shortcut stays");

  // The same option has the opposite effect here: setup made A, so the whole folder goes.
  uninstall(a, L"/DATA");
  expect(!fs::exists(a), "A, made by setup, goes with its data");
  expect(!uninstallText(L"DisplayName"), "A's uninstall entry goes");
  expect(!fs::exists(programsShortcut()), "A's Programs shortcut goes");
  // The uninstaller kept this folder, so the case removes it itself.
  fs::remove_all(b);
}

// The logon start is also a single value for the user. Only A registers it, so B's uninstall must
// see that the value names another copy and leave it.
void logonStartGoesWithItsOwnUninstall(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  const UninstallEntryRemoved noEntry;
  const fs::path a = freshFolder(folder, L"ログオン A");
  const fs::path b = freshFolder(folder, L"B");
  installInto(b);
  installInto(a, L"/LOGON");
  // The folder name has a space, so the program path has to be quoted, with the /p switch outside
  // the quotes.
  expect(runValue() == L"\"" + windowsPath(a / L"dayleaf.exe") + L"\" /p",
         "/LOGON registers the quoted dayleaf with /p: " + utf8(runValue().value_or(L"")));
  uninstall(b);
  expect(runValue().has_value(), "another copy's uninstall leaves the logon start");
  // No /DATA here, so what remains of the folder is removed at the end of the case.
  uninstall(a);
  expect(!runValue(), "its own uninstall removes the logon start");
  fs::remove_all(a);
}

// Puts a file of the user's next to the folder setup makes. Deleting the data may take that
// folder, but nothing in the folder above it.
void dataDeletionRemovesOnlySetupsFolder(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  const UninstallEntryRemoved noEntry;
  const fs::path parent = freshFolder(folder, L"parent");
  const fs::path target = parent / L"dayleaf";
  // Only the parent is created; the target is left for setup to make, which is what allows /DATA
  // to delete it.
  fs::create_directories(parent);
  writeFile(parent / L"beside.txt", "the user's\r\n");
  installInto(target);
  writeFile(target / L"yorozu" / L"20240401.txt", "note\r\n");
  uninstall(target, L"/DATA");
  expect(!fs::exists(target), "the folder setup made goes, with the data");
  expect(readFile(parent / L"beside.txt") == "the user's\r\n", "its parent keeps the user's file");
  fs::remove_all(parent);
}

constexpr Case kCases[] = {
    {"setup_installs_and_uninstalls_silently", installsAndUninstallsSilently},
    {"setup_two_installs_uninstall_only_their_own", twoInstallsUninstallOnlyTheirOwn},
    {"setup_logon_start_goes_with_its_own_uninstall", logonStartGoesWithItsOwnUninstall},
    {"setup_data_deletion_removes_only_setups_folder", dataDeletionRemovesOnlySetupsFolder},
};

}  // namespace

// Hands out a view of the constant table, which outlives any caller.
std::span<const Case> installerCases() {
  return kCases;
}

}  // namespace e2e
