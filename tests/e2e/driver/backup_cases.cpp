// The battery window, the script windows and the backup: the battery window
// shows and speaks the power state; a batch script is written, listed, run
// through the shell and deleted; the program folder is copied through the
// generated batch file and xcopy into a folder whose name has a space, into
// a mapped drive's root and into a folder named with &, ^ and !, and the copy
// log is shown in Notepad; a copy back waits until the program has ended.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "file_dialog.h"
#include "files.h"
#include "message_box.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The battery window's controls by their index in the form.
enum BatteryControl : int {
  // Values start at 0, and each value follows its own label: kAcLabel is 0 and kAcValue is 1, up
  // to kStateValue at 9. The order has to match the form's.
  kAcLabel,
  kAcValue,
  kFullLifetimeLabel,
  kFullLifetimeValue,
  kChargeLabel,
  kChargeValue,
  kRemainingLabel,
  kRemainingValue,
  kStateLabel,
  kStateValue,
};

void batteryCheckSpeaksThePowerState(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  // The reading at start has to be under way before the battery window opens, or its speech could
  // be taken for the window's.
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  main.press(withCtrl(VK_F7));
  std::optional<ProgramWindow> battery = ProgramWindow::waitFor(dayleaf, L"battery check");
  require(battery.has_value(), "Ctrl+F7 opens the window \"battery check\"");
  expect(battery->text(kAcLabel) == u"AC電源" && battery->text(kStateLabel) == u"バッテリ充電量",
         "the names stand beside the values");
  // Whatever the machine has, each value reads as something (不明 at least).
  for (int value : {kAcValue, kFullLifetimeValue, kChargeValue, kStateValue}) {
    expect(waitUntil([&] { return !battery->text(value).empty(); }),
           "value " + std::to_string(value) + " is shown");
  }
  // The check may speak the same words as before, so a phrase could not prove a second reading. A
  // log longer than it was just before F5 does.
  const size_t before = speechLog().size();
  battery->press({VK_F5});
  expect(waitUntil([&] { return speechLog().size() > before; }), "F5 checks and speaks again");
  battery->press({VK_ESCAPE});
  expect(waitUntil([&] { return !battery->exists(); }), "Esc closes the battery window");
  dayleaf::closeByMenu(main, dayleaf);
}

enum RunnerControl : int { kRunnerHeading, kScriptList, kRunButton };

// The steps build on each other: the runner can list run.bat only after the editor has saved it,
// and the deletion at the end needs the runner still open with that entry selected.
void scriptsAreWrittenListedRunAndDeleted(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  require(main.chooseMenu({u"オプション(&O)", u"スクリプト(&f)", u"スクリプトの作成(&m)"}),
          "menu item スクリプトの作成 exists");
  std::optional<ProgramWindow> editor = ProgramWindow::waitFor(dayleaf, L"スクリプトの作成");
  require(editor.has_value(), "the script editor opens");
  // The script names ran.txt without a folder, so the place where the file appears later shows
  // both that the script ran and which folder it ran in.
  editor->type(u"echo ran>ran.txt");
  editor->press({VK_F2});
  const fs::path script = folder / L"script" / L"run.bat";
  // The helper is used here to name a file that is about to be written; run.bat does not exist yet
  // in the fresh copy.
  require(chooseFileToOpen(dayleaf, script), "F2 asks for a file name");
  expect(waitUntil([] { return wasSaid("保存しました"); }), "the editor says 保存しました");
  // The text was typed without a line end, yet the file is expected to close with CR LF, so the
  // editor has to supply it.
  expect(readFile(script) == std::string("echo ran>ran.txt\r\n"), "run.bat holds the text");
  editor->press({VK_ESCAPE});
  expect(waitUntil([&] { return !editor->exists(); }), "Esc closes the saved editor at once");

  require(main.chooseMenu({u"オプション(&O)", u"スクリプト(&f)", u"スクリプトを選択して実行(&r)"}),
          "menu item スクリプトを選択して実行 exists");
  std::optional<ProgramWindow> runner =
      ProgramWindow::waitFor(dayleaf, L"スクリプトを選択して実行");
  require(runner.has_value(), "the script runner opens");
  expect(runner->listItems(kScriptList) == std::vector<std::u16string>{u"run.bat"},
         "the runner lists run.bat");
  // Down and Enter go to the focused control, so they wait until that is the list.
  require(waitUntil([&] { return runner->focusedControl() == kScriptList; }),
          "the list has the focus");
  // With a single entry in the list, Down can only arrive at run.bat.
  runner->press({VK_DOWN});
  runner->press({VK_RETURN});
  // The wait gets a longer limit because a command interpreter has to start before the file can
  // appear.
  expect(waitUntil([&] { return fs::exists(folder / L"ran.txt"); }, 20000),
         "Enter runs run.bat in the program folder");
  // The script's console window took the foreground; without a window
  // manager nothing is activated when it closes, so the user comes back.
  expect(waitUntil([&] {
           SetForegroundWindow(runner->handle());
           return GetForegroundWindow() == runner->handle() &&
                  runner->focusedControl() == kScriptList;
         }),
         "back in the runner, the focus is in the list");

  runner->press(withCtrl('D'));
  // The result is empty when no box was answered, so each use of it below is guarded by question
  // && or by a require.
  const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
  expect(question && question->title == u"削除" && question->text == u"ファイルを削除しますか",
         "Ctrl+D asks 削除: ファイルを削除しますか: " + describe(question));
  expect(waitUntil([&] { return !fs::exists(script); }), "Yes deletes run.bat");
  expect(runner->listItems(kScriptList).empty(), "and takes it from the list");
  runner->press({VK_ESCAPE});
  expect(waitUntil([&] { return !runner->exists(); }), "Esc closes the runner");
  dayleaf::closeByMenu(main, dayleaf);
}

enum BackupControl : int {
  // Values start at 0: the folder box is 1, the copy back box 2, the date box 4, the omit box 5
  // and 実行 6. From the folder box it takes four Tabs to reach 実行, since the label at 3 is no stop.
  kFolderLabel,
  kFolderBox,
  kCopyBackBox,
  kDateLabel,
  kDateBox,
  kOmitDateBox,
  kBackupRun,
  kBackupCancel,
};

// Notepad's window once it shows the file; null until then.
HWND notepadShowing(std::wstring_view file) {
  // FindWindowW yields just one window of the class, so another Notepad in front would hide the
  // wanted one. The caption decides whether it is the right file, and an unreadable caption stays
  // empty and matches nothing.
  HWND window = FindWindowW(L"Notepad", nullptr);
  if (window == nullptr) return nullptr;
  wchar_t caption[512] = {};
  GetWindowTextW(window, caption, 512);
  return std::wstring_view(caption).find(file) != std::wstring_view::npos ? window : nullptr;
}

void backupCopiesTheProgramFolderThroughXcopy(const fs::path& folder) {
  // A temporary folder of the case's own, without an earlier backhistory.
  const fs::path temporary = folder.parent_path() / L"temp";
  // Removed before it is created, so that a log or batch file from an earlier run cannot satisfy
  // the checks below.
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  // A child process inherits the environment as it stands when it is created, so both variables
  // are set before dayleaf starts. That is how sback.bat, copylog.dat and backhistory come to lie
  // in this folder.
  SetEnvironmentVariableW(L"TMP", temporary.c_str());
  SetEnvironmentVariableW(L"TEMP", temporary.c_str());
  // The path is typed into the window and compared with the question as text, so its separators
  // are made backslashes first. The space in the name tests how the path is quoted on its way to
  // xcopy.
  const fs::path target = (folder.parent_path() / L"back up").make_preferred();
  fs::remove_all(target);
  // Written just now, so it is new enough for the batch file's /d: switch, which limits the copy
  // to files changed on or after a date.
  writeAnsiFile(folder / L"yorozu" / L"1231.txt", u"大晦日の予定");

  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  require(main.chooseMenu({u"ファイル(&F)", u"データのバックアップ(&b)"}),
          "menu item データのバックアップ exists");
  std::optional<ProgramWindow> backup = ProgramWindow::waitFor(dayleaf, L"バックアップ");
  require(backup.has_value(), "the window バックアップ opens");
  require(waitUntil([&] { return backup->focusedControl() == kFolderBox; }),
          "the folder box has the focus");
  expect(waitUntil([] { return wasSaid("送り先の\\n文字入力\\n"); }),
         "the folder box says 送り先の, 文字入力");
  // The folder is typed with a closing backslash. The question is expected to show it without one,
  // while backhistory is expected to keep it.
  backup->type(target.u16string() + u"\\");
  for (int i = 0; i < 4; ++i) backup->press({VK_TAB});
  require(backup->focusedControl() == kBackupRun, "Tab reaches 実行");
  backup->press({VK_RETURN});

  const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
  require(question.has_value(), "the copy is asked for");
  expect(question->title == u"バックアップ" &&
             question->text.ends_with(target.u16string() + u"にコピー作業を行いますか"),
         "バックアップ: ...→" + std::string(target.string()) +
             "にコピー作業を行いますか: " + describe(question));
  HWND notepad = nullptr;
  // The assignment inside the condition keeps the window for closing it later. Notepad appears
  // after the copy, so this wait also has to come before the copied files and the log are read.
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy");
  expect(readFile(target / L"yorozu" / L"1231.txt") == shiftJis(u"大晦日の予定"),
         "today's note is copied into the folder with a space");
  const std::optional<std::string> log = readFile(temporary / L"copylog.dat");
  expect(log && log->find("1231.txt") != std::string::npos, "the log lists the copied note");
  const std::optional<std::string> batch = readFile(temporary / L"sback.bat");
  // The missing file is ruled out first; starts_with and find then look at the batch text without
  // depending on the date or the code page number it contains.
  expect(batch && batch->starts_with("@echo off\r\nchcp ") &&
             batch->find(" /e /y /f /c /d:") != std::string::npos,
         "sback.bat copies with today's date: " + batch.value_or("<missing>"));
  expect(readFile(temporary / L"backhistory") == target.string() + "\\\r\n",
         "backhistory keeps the folder as typed");
  // The message is posted, not sent, so the driver does not wait on Notepad. It stays null when
  // the window never appeared.
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  expect(waitUntil([&] { return !backup->exists(); }, 20000),
         "the backup window closes when the batch file has ended");
  dayleaf::closeByMenu(main, dayleaf);
  fs::remove_all(target);
}


// A temporary folder of the case's own, without an earlier backhistory.
fs::path freshTemporaryFolder(const fs::path& programFolder) {
  // A Notepad left by an earlier case would pass for this case's.
  for (HWND notepad; (notepad = FindWindowW(L"Notepad", nullptr)) != nullptr;) {
    // The close request is only posted, so the loop waits for this window to vanish before it
    // looks for the next. It ends when no Notepad is found.
    PostMessageW(notepad, WM_CLOSE, 0, 0);
    waitUntil([&] { return !IsWindow(notepad); }, 5000);
  }
  const fs::path temporary = programFolder.parent_path() / L"temp";
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  // Callers have to run this before they start dayleaf, because a running process does not see
  // later changes to the driver's environment.
  SetEnvironmentVariableW(L"TMP", temporary.c_str());
  SetEnvironmentVariableW(L"TEMP", temporary.c_str());
  return temporary;
}

// Opens the backup window from the main window, types the folder, ticks
// "送り元に切り替える" for a copy back and presses 実行; answers the question
// with Yes and returns it.
std::optional<ShownMessageBox> runBackup(const Process& dayleaf, ProgramWindow& main,
                                         const std::u16string& folder, bool copyBack) {
  require(main.chooseMenu({u"ファイル(&F)", u"データのバックアップ(&b)"}),
          "menu item データのバックアップ exists");
  std::optional<ProgramWindow> backup = ProgramWindow::waitFor(dayleaf, L"バックアップ");
  require(backup.has_value(), "the window バックアップ opens");
  require(waitUntil([&] { return backup->focusedControl() == kFolderBox; }),
          "the folder box has the focus");
  backup->type(folder);
  // This Tab moves from the folder box to the copy back box, where Space ticks it. The three Tabs
  // after that pass the date box and the omit box and end on 実行, so the total is four with or
  // without the tick.
  backup->press({VK_TAB});
  if (copyBack) backup->press({VK_SPACE});
  for (int i = 0; i < 3; ++i) backup->press({VK_TAB});
  require(waitUntil([&] { return backup->focusedControl() == kBackupRun; }), "Tab reaches 実行");
  backup->press({VK_RETURN});
  // The result is empty when no question appeared; the callers check that, so this function does
  // not stop the case itself.
  return answerMessageBox(dayleaf);  // Enter: Yes
}

// The case's mapped drive M: (a drive letter in the prefix that names a
// folder of the case; see tests/e2e/CMakeLists.txt).
constexpr wchar_t kMappedDrive[] = L"M:\\";

void backupToADriveRootCopiesIntoTheRoot(const fs::path& folder) {
  // Only the side effects are wanted here: no Notepad left over, and an empty temporary folder in
  // the environment.
  freshTemporaryFolder(folder);
  const fs::path root = kMappedDrive;
  require(fs::is_directory(root), "the prefix maps the drive M:");
  writeAnsiFile(folder / L"yorozu" / L"1231.txt", u"大晦日の予定");
  // The program works in a folder on that drive: "M:" alone would name it.
  const fs::path working = root / L"working";
  fs::create_directories(working);
  // Started directly and not through dayleaf::start, because this case has to choose the working
  // folder.
  Process dayleaf = Process::start(folder / L"dayleaf.exe", L"", working);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  const std::optional<ShownMessageBox> question = runBackup(dayleaf, main, u"M:\\", false);
  expect(question && question->text.ends_with(u"→M:\\にコピー作業を行いますか"),
         "the copy into M:\\ is asked for: " + describe(question));
  HWND notepad = nullptr;
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy");
  expect(readFile(root / L"yorozu" / L"1231.txt") == shiftJis(u"大晦日の予定"),
         "the note is copied into the drive's root");
  // M: without a backslash means the current folder on that drive, here M:\working. A path cut
  // down to that form would put the note in M:\working\yorozu, which this check rules out.
  expect(!fs::exists(working / L"yorozu"), "not into the program's folder on that drive");
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  dayleaf::closeByMenu(main, dayleaf);
}

void backupToAFolderWithAmpersandCaretBang(const fs::path& folder) {
  freshTemporaryFolder(folder);
  // Each of the three characters means something to the command interpreter: & separates commands,
  // ^ escapes the next character and ! encloses variables under delayed expansion. A name that is
  // not protected would be cut or changed.
  const fs::path target = (folder.parent_path() / L"a&b^c!d").make_preferred();
  fs::remove_all(target);
  writeAnsiFile(folder / L"yorozu" / L"1231.txt", u"大晦日の予定");
  // A user whose command interpreter expands !name! by default.
  HKEY processor = nullptr;
  // The call opens the key or creates it if it is absent. KEY_SET_VALUE is enough for both setting
  // the value and deleting it at the end.
  require(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Command Processor", 0,
                          nullptr, 0, KEY_SET_VALUE, nullptr, &processor, nullptr) == ERROR_SUCCESS,
          "the command processor's key opens");
  const DWORD on = 1;
  // The interpreter reads this value when it starts, so it has to be in place before the batch
  // file is run.
  RegSetValueExW(processor, L"DelayedExpansion", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on),
                 sizeof on);
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  const std::optional<ShownMessageBox> question =
      runBackup(dayleaf, main, target.u16string(), false);
  expect(question.has_value(), "the copy is asked for");
  HWND notepad = nullptr;
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy");
  expect(readFile(target / L"yorozu" / L"1231.txt") == shiftJis(u"大晦日の予定"),
         "the note is copied into the folder a&b^c!d");
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  // Removed only after Notepad has shown the log, so the setting covers the whole copy, and taken
  // back so that later cases run with the default.
  RegDeleteValueW(processor, L"DelayedExpansion");
  RegCloseKey(processor);
  dayleaf::closeByMenu(main, dayleaf);
  fs::remove_all(target);
}

void copyBackWaitsUntilTheProgramHasEnded(const fs::path& folder) {
  const fs::path temporary = freshTemporaryFolder(folder);
  const fs::path saved = (folder.parent_path() / L"saved").make_preferred();
  fs::remove_all(saved);
  // The two versions of 1231.txt differ in their text, so the content afterwards tells which one
  // won. 0101.txt exists only in the saved folder and shows that the copy covers more than the
  // file in use.
  writeAnsiFile(saved / L"yorozu" / L"1231.txt", u"保存した予定");
  writeAnsiFile(saved / L"yorozu" / L"0101.txt", u"元日の予定");
  writeAnsiFile(folder / L"yorozu" / L"1231.txt", u"今の予定");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  // A file of the program folder in use for as long as the program runs, as
  // the program itself and its libraries are.
  HANDLE inUse = CreateFileW((folder / L"yorozu" / L"1231.txt").c_str(), GENERIC_READ, 0, nullptr,
                             OPEN_EXISTING, 0, nullptr);
  require(inUse != INVALID_HANDLE_VALUE, "the note is held open");
  const std::optional<ShownMessageBox> question =
      runBackup(dayleaf, main, saved.u16string(), true);
  expect(question && question->text.ends_with(u"に書き戻し作業を行いますか"),
         "the copy back is asked for: " + describe(question));
  // The result is kept and checked only after CloseHandle: require may throw, and the note must be
  // released as soon as the program has ended so that the waiting copy can write it.
  const bool ended = dayleaf.waitForExit(20000);
  CloseHandle(inUse);
  require(ended, "dayleaf ends for the copy back");
  HWND notepad = nullptr;
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy back");
  // The log text is added to the message, with a placeholder if there is no log, so a failure
  // shows what the copy reported.
  expect(readFile(folder / L"yorozu" / L"1231.txt") == shiftJis(u"保存した予定"),
         "the note in use while the program ran is copied back: " +
             readFile(temporary / L"copylog.dat").value_or("<no log>"));
  expect(readFile(folder / L"yorozu" / L"0101.txt") == shiftJis(u"元日の予定"),
         "and every other file");
  // There is no closing by menu in this case, since dayleaf has already ended for the copy back.
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  fs::remove_all(saved);
}

// A file that cannot be written is passed over, and the log that Notepad
// shows names it with the reason.
void backupGoesOnPastAFileItCannotWriteAndLogsIt(const fs::path& folder) {
  const fs::path temporary = freshTemporaryFolder(folder);
  const fs::path target = (folder.parent_path() / L"back up").make_preferred();
  fs::remove_all(target);
  writeAnsiFile(folder / L"yorozu" / L"0101.txt", u"元日の予定");
  writeAnsiFile(folder / L"yorozu" / L"1231.txt", u"大晦日の予定");
  // A file cannot replace a folder of the same name, so writing 0101.txt fails here whatever
  // rights the user has.
  fs::create_directories(target / L"yorozu" / L"0101.txt");  // a folder where the file goes
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  const std::optional<ShownMessageBox> question =
      runBackup(dayleaf, main, target.u16string(), false);
  expect(question.has_value(), "the copy is asked for");
  HWND notepad = nullptr;
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy");
  // The failure on 0101.txt must not end the run: 1231.txt still has to arrive.
  expect(readFile(target / L"yorozu" / L"1231.txt") == shiftJis(u"大晦日の予定"),
         "the files after the one it could not write are copied");
  // A missing log becomes an empty string, so the search below finds nothing and the check fails
  // in the ordinary way.
  const std::string log = readFile(temporary / L"copylog.dat").value_or("");
  const size_t named = log.find("0101.txt");
  // 0101.txt is 8 characters long, so the second search starts just past the first hit and cannot
  // find it again. With the first hit at 20, it starts at 28. The test for npos comes first, so no
  // offset is built from a failed search.
  expect(named != std::string::npos && log.find("0101.txt", named + 8) != std::string::npos,
         "the log names the file it could not copy twice, with the reason: " + log);
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  dayleaf::closeByMenu(main, dayleaf);
  fs::remove_all(target);
}

constexpr Case kCases[] = {
    {"battery_check_speaks_the_power_state", batteryCheckSpeaksThePowerState},
    {"scripts_are_written_listed_run_and_deleted", scriptsAreWrittenListedRunAndDeleted},
    {"backup_copies_the_program_folder_through_xcopy", backupCopiesTheProgramFolderThroughXcopy},
    {"backup_to_a_drive_root_copies_into_the_root", backupToADriveRootCopiesIntoTheRoot},
    {"backup_to_a_folder_with_ampersand_caret_bang", backupToAFolderWithAmpersandCaretBang},
    {"backup_copy_back_waits_until_the_program_has_ended", copyBackWaitsUntilTheProgramHasEnded},
    {"backup_goes_on_past_a_file_it_cannot_write", backupGoesOnPastAFileItCannotWriteAndLogsIt},
};

}  // namespace

// The span refers to the static array above, so callers may keep it for the whole run.
std::span<const Case> backupCases() {
  return kCases;
}

}  // namespace e2e
