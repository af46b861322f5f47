// The battery window, the script windows and the backup: the battery window
// shows and speaks the power state; a batch script is written, listed, run
// through the shell and deleted; the program folder is copied through the
// generated batch file and xcopy into a folder whose name has a space, and
// the copy log is shown in Notepad.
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
  const size_t before = speechLog().size();
  battery->press({VK_F5});
  expect(waitUntil([&] { return speechLog().size() > before; }), "F5 checks and speaks again");
  battery->press({VK_ESCAPE});
  expect(waitUntil([&] { return !battery->exists(); }), "Esc closes the battery window");
  dayleaf::closeByMenu(main, dayleaf);
}

enum RunnerControl : int { kRunnerHeading, kScriptList, kRunButton };

void scriptsAreWrittenListedRunAndDeleted(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  require(main.chooseMenu({u"オプション(&O)", u"スクリプト(&f)", u"スクリプトの作成(&m)"}),
          "menu item スクリプトの作成 exists");
  std::optional<ProgramWindow> editor = ProgramWindow::waitFor(dayleaf, L"スクリプトの作成");
  require(editor.has_value(), "the script editor opens");
  editor->type(u"echo ran>ran.txt");
  editor->press({VK_F2});
  const fs::path script = folder / L"script" / L"run.bat";
  require(chooseFileToOpen(dayleaf, script), "F2 asks for a file name");
  expect(waitUntil([] { return wasSaid("保存しました"); }), "the editor says 保存しました");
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
  require(waitUntil([&] { return runner->focusedControl() == kScriptList; }),
          "the list has the focus");
  runner->press({VK_DOWN});
  runner->press({VK_RETURN});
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
  HWND window = FindWindowW(L"Notepad", nullptr);
  if (window == nullptr) return nullptr;
  wchar_t caption[512] = {};
  GetWindowTextW(window, caption, 512);
  return std::wstring_view(caption).find(file) != std::wstring_view::npos ? window : nullptr;
}

void backupCopiesTheProgramFolderThroughXcopy(const fs::path& folder) {
  // A temporary folder of the case's own, without an earlier backhistory.
  const fs::path temporary = folder.parent_path() / L"temp";
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  SetEnvironmentVariableW(L"TMP", temporary.c_str());
  SetEnvironmentVariableW(L"TEMP", temporary.c_str());
  const fs::path target = (folder.parent_path() / L"back up").make_preferred();
  fs::remove_all(target);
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
  expect(waitUntil([&] { return (notepad = notepadShowing(L"copylog")) != nullptr; }, 30000),
         "Notepad shows copylog.dat after the copy");
  expect(readFile(target / L"yorozu" / L"1231.txt") == shiftJis(u"大晦日の予定"),
         "today's note is copied into the folder with a space");
  const std::optional<std::string> log = readFile(temporary / L"copylog.dat");
  expect(log && log->find("1231.txt") != std::string::npos, "the log lists the copied note");
  const std::optional<std::string> batch = readFile(temporary / L"sback.bat");
  expect(batch && batch->starts_with("@echo off\r\nxcopy \"") &&
             batch->find(" /e /y /f /d:") != std::string::npos,
         "sback.bat copies with today's date: " + batch.value_or("<missing>"));
  expect(readFile(temporary / L"backhistory") == target.string() + "\\\r\n",
         "backhistory keeps the folder as typed");
  if (notepad != nullptr) PostMessageW(notepad, WM_CLOSE, 0, 0);
  expect(waitUntil([&] { return !backup->exists(); }, 20000),
         "the backup window closes when the batch file has ended");
  dayleaf::closeByMenu(main, dayleaf);
  fs::remove_all(target);
}

constexpr Case kCases[] = {
    {"battery_check_speaks_the_power_state", batteryCheckSpeaksThePowerState},
    {"scripts_are_written_listed_run_and_deleted", scriptsAreWrittenListedRunAndDeleted},
    {"backup_copies_the_program_folder_through_xcopy", backupCopiesTheProgramFolderThroughXcopy},
};

}  // namespace

std::span<const Case> backupCases() {
  return kCases;
}

}  // namespace e2e
