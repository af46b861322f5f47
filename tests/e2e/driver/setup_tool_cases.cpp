// The setup programs beside dayleaf.exe: startreg.exe ("設定") registers
// dayleaf in the Run key and makes or deletes its Programs shortcut;
// linkmaker.exe makes the Programs and Startup shortcuts. What they wrote is
// read back through the registry functions and IShellLinkW.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "files.h"
#include "message_box.h"
#include "program_window.h"
#include "setup_state.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The values are compared with focusedControl(), so the order of the names matters: kRegister is 0
// and kClose is 6.
enum StartregControl : int {
  kRegister,
  kCreateShortcut,
  kRegisterBoth,
  kUnregister,
  kDeleteShortcut,
  kRemoveBoth,
  kClose,
};

// Indices again, used both for the focus and to find the box whose tick is read.
enum LinkmakerControl : int { kProgramsBox, kStartupBox, kOk, kCancel };

// A shortcut's hot key has the virtual key in the low byte and the modifiers in the high byte: 'G'
// is 0x47, Control 2 and Shift 1 make 3, so the word is 0x0347.
constexpr WORD kCtrlShiftG = MAKEWORD('G', HOTKEYF_CONTROL | HOTKEYF_SHIFT);

Process startProgram(const fs::path& folder, const wchar_t* exe) {
  return Process::start(folder / exe, L"", folder.parent_path());
}

ProgramWindow windowOf(const Process& process, const wchar_t* caption) {
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(process, caption);
  require(window.has_value(), "the window \"" + utf8(std::wstring_view(caption)) + "\" shows");
  return *window;
}

// Moves the focus to the control with Tab, as a user does, and presses Space.
void push(ProgramWindow& window, int control) {
  // No Tab is sent when the control already has the focus, as when the same button is pushed
  // twice. The limit of ten is more than one round of startreg's seven controls, so a control that
  // cannot be reached ends in the failed check below, not in an endless loop.
  for (int tabs = 0; tabs < 10 && window.focusedControl() != control; ++tabs) {
    window.press({VK_TAB});
  }
  require(window.focusedControl() == control, "Tab reaches control " + std::to_string(control));
  window.press({VK_SPACE});
}

// Title and text must both match exactly. A box that does not show fails the same check, and
// describe() gets the empty optional for the report.
void expectBox(const Process& process, std::u16string_view title, std::u16string_view text) {
  const std::optional<ShownMessageBox> box = answerMessageBox(process);
  expect(box && box->title == title && box->text == text,
         "message box " + utf8(title) + ": " + utf8(text) + ", shown: " + describe(box));
}

// The quotes keep a path with a space together as one argument: for the folder C:\a b the result
// is "C:\a b\dayleaf.exe" /p.
std::wstring quotedCommandLine(const fs::path& folder) {
  return L"\"" + windowsPath(folder / L"dayleaf.exe") + L"\" /p";
}

void closeStartreg(ProgramWindow& window, const Process& startreg) {
  push(window, kClose);
  expect(startreg.waitForExit(), "startreg ends after 終了");
}

void startregRegistersOnceQuoted(const fs::path& folder) {
  // Declared first and so destroyed last: the second cleanup comes after the window and process
  // objects are gone. The other cases keep the same order.
  const SetupLeftoversRemoved clean;
  // A Japanese folder name with a space in it.
  const fs::path japanese = folder.parent_path() / L"予定 帳";
  std::error_code error;
  // A copy left by an earlier run would make fs::copy fail on files that exist. The result of this
  // removal is overwritten by the copy, whose result is the one checked.
  fs::remove_all(japanese, error);
  fs::copy(folder, japanese, fs::copy_options::recursive, error);
  require(!error, "the program can be copied to a Japanese folder");

  Process startreg = startProgram(japanese, L"startreg.exe");
  ProgramWindow window = windowOf(startreg, L"設定");
  // The second round registers over an existing value. It must give the same message, and the
  // check after the loop then shows that the path was not quoted twice.
  for (int time = 0; time < 2; ++time) {
    push(window, kRegister);
    expectBox(startreg, u"設定", u"スタートアップに登録をしました");
  }
  const std::optional<std::wstring> data = runValue();
  // An empty optional is unequal to any string, so a missing value fails here too.
  expect(data == quotedCommandLine(japanese),
         "the Run value holds the quoted Japanese path and /p: " + utf8(data.value_or(L"(none)")));
  closeStartreg(window, startreg);
}

void startregUnregisterWhenMissing(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  Process startreg = startProgram(folder, L"startreg.exe");
  ProgramWindow window = windowOf(startreg, L"設定");
  // The cleanup above has already deleted the Run value, so there is nothing to unregister; the
  // usual success message is expected all the same.
  push(window, kUnregister);
  expectBox(startreg, u"削除", u"スタートアップを解除しました");
  expect(!runValue(), "there is no Run value");
  closeStartreg(window, startreg);
}

void startregBatchRegisterAndRemove(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  Process startreg = startProgram(folder, L"startreg.exe");
  ProgramWindow window = windowOf(startreg, L"設定");

  push(window, kRegisterBoth);
  expectBox(startreg, u"設定", u"スタートアップの登録とショートカットファイルを作成しました");
  // The two steps of the batch share one message. A second box within the wait would mean that a
  // step also reported on its own.
  expect(showsNoMessageBox(startreg, 500), "the batch says nothing more");
  expect(runValue() == quotedCommandLine(folder), "the Run value is written");
  // Has to be read before kRemoveBoth is pushed below, which deletes the file.
  const std::optional<ShortcutSeen> shortcut = readShortcut(programsShortcut());
  require(shortcut.has_value(), "dayleaf.lnk in the Programs folder can be read");
  const std::wstring programs = windowsPath(knownFolder(FOLDERID_Programs));
  expect(shortcut->target == windowsPath(folder / L"dayleaf.exe"),
         "the shortcut starts dayleaf.exe: " + utf8(shortcut->target));
  expect(shortcut->arguments.empty(), "the shortcut has no arguments");
  expect(shortcut->hotKey == kCtrlShiftG, "the hot key is Ctrl+Shift+G");
  // startreg's working folder ends in a backslash, which knownFolder() does not add, so it is
  // appended for the comparison.
  expect(shortcut->workingFolder == programs + L"\\",
         "the working folder is the Programs folder: " + utf8(shortcut->workingFolder));
  expect(shortcut->iconFile == windowsPath(folder / L"dayleaf.exe") && shortcut->iconIndex == 1,
         "the icon is dayleaf.exe,1");

  push(window, kRemoveBoth);
  expectBox(startreg, u"削除", u"スタートアップの解除とショートカットファイルを削除しました");
  expect(!runValue(), "the Run value is gone");
  expect(!fs::exists(programsShortcut()), "the shortcut is gone");
  closeStartreg(window, startreg);
}

void startregBatchRemovalWithoutShortcut(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  // Seeds half of the state: a Run value without a shortcut. The missing file decides the message,
  // but must not keep the value from being deleted.
  setRunValue(quotedCommandLine(folder));
  Process startreg = startProgram(folder, L"startreg.exe");
  ProgramWindow window = windowOf(startreg, L"設定");
  push(window, kRemoveBoth);
  expectBox(startreg, u"削除", u"ショートカットファイルが見つかりません");
  expect(showsNoMessageBox(startreg, 500), "that is the only message");
  expect(!runValue(), "the Run value is deleted all the same");
  closeStartreg(window, startreg);
}

bool isChecked(const ProgramWindow& window, int control) {
  // BM_GETCHECK carries no pointers, so it can be sent to a window of another process; the call
  // returns once that window has answered.
  return SendMessageW(window.control(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void linkmakerBothBoxesCleared(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  Process linkmaker = startProgram(folder, L"linkmaker.exe");
  ProgramWindow window = windowOf(linkmaker, L"linkmaker");
  // The keys below go to whatever has the focus. Space, Tab, Space clears the two boxes only when
  // it starts on the first one.
  require(waitUntil([&] { return window.focusedControl() == kProgramsBox; }),
          "the first box has the focus");
  window.press({VK_SPACE});
  window.press({VK_TAB});
  window.press({VK_SPACE});
  // Space toggles a box, so this also depends on both being ticked at the start, which
  // linkmakerMakesBothShortcuts checks.
  expect(!isChecked(window, kProgramsBox) && !isChecked(window, kStartupBox),
         "both boxes are cleared");
  window.press({VK_RETURN});
  expect(linkmaker.waitForExit(), "OK ends linkmaker");
  // Looked at after the process has ended, when it can no longer write a shortcut.
  expect(!fs::exists(programsShortcut()) && !fs::exists(startupShortcut()), "no shortcut is made");
}

void linkmakerMakesBothShortcuts(const fs::path& folder) {
  const SetupLeftoversRemoved clean;
  Process linkmaker = startProgram(folder, L"linkmaker.exe");
  ProgramWindow window = windowOf(linkmaker, L"linkmaker");
  expect(isChecked(window, kProgramsBox) && isChecked(window, kStartupBox),
         "both boxes are ticked");
  // Return is pressed without moving to the OK button first, so the window has to treat it as OK.
  window.press({VK_RETURN});
  expect(linkmaker.waitForExit(), "OK ends linkmaker");

  const std::optional<ShortcutSeen> programs = readShortcut(programsShortcut());
  require(programs.has_value(), "dayleaf.lnk is in the user's Programs folder");
  expect(programs->target == windowsPath(folder / L"dayleaf.exe"), "it starts dayleaf.exe");
  expect(programs->arguments.empty() && programs->hotKey == kCtrlShiftG,
         "without arguments, with Ctrl+Shift+G");
  const std::optional<ShortcutSeen> startup = readShortcut(startupShortcut());
  require(startup.has_value(), "dayleaf.lnk is in the user's Startup folder");
  expect(startup->target == windowsPath(folder / L"dayleaf.exe"), "it starts dayleaf.exe");
  // The two links differ on purpose: the Startup one passes /p and has hot key 0, the Programs one
  // has Ctrl+Shift+G and no arguments.
  expect(startup->arguments == L"/p" && startup->hotKey == 0, "with /p, without a hot key");
  // Unlike startreg's Programs shortcut, this folder is expected without a backslash at its end.
  expect(startup->workingFolder == windowsPath(knownFolder(FOLDERID_Startup)),
         "in the Startup folder: " + utf8(startup->workingFolder));
}

constexpr Case kCases[] = {
    {"startreg_registers_once_quoted", startregRegistersOnceQuoted},
    {"startreg_unregister_when_missing", startregUnregisterWhenMissing},
    {"startreg_batch_register_and_remove", startregBatchRegisterAndRemove},
    {"startreg_batch_removal_without_shortcut", startregBatchRemovalWithoutShortcut},
    {"linkmaker_both_boxes_cleared", linkmakerBothBoxesCleared},
    {"linkmaker_makes_both_shortcuts", linkmakerMakesBothShortcuts},
};

}  // namespace

// The span points into kCases, which has static storage, so it stays valid after the return.
std::span<const Case> setupToolCases() {
  return kCases;
}

}  // namespace e2e
