// The timed start "/p", as the logon start runs dayleaf: after the start hour
// it reads today's schedule once, stamps the day in dayleaf.stm and ends by
// itself; another "/p" start the same day ends at once in silence. Its
// settings: the start hour chosen in 起動時間の設定 (Shift+F6), and the stamp
// removed by ダミーファイルの削除. And the residence in the notification area.
#include <windows.h>

#include <algorithm>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "keyboard.h"
#include "dates.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Any hour is past the start hour "00"; the reading wait is 1 ms.
void prepareTimedStart(const fs::path& folder) {
  writeFile(folder / L"time.dat", "00\r\n");
  writeFile(folder / L"readtime.dat", "1\r\n");
}

bool spoke(const std::string& part) {
  const auto said = spokenTexts();
  return std::ranges::any_of(
      said, [&](const std::string& s) { return s.find(part) != std::string::npos; });
}

void timedStartReadsTodayAndEnds(const fs::path& folder) {
  prepareTimedStart(folder);
  writeFile(folder / L"yorozu" / dailyNoteName(today()), "\xEF\xBB\xBF歯医者 10時\r\n");

  Process dayleaf = dayleaf::start(folder, L"/p");
  require(dayleaf.waitForExit(), "dayleaf /p ends by itself after reading");
  expect(wasSaid("今日の予定"), "it says 今日の予定");
  expect(spoke("歯医者 10時"), "it reads today's daily note");
  expect(fs::exists(folder / L"dayleaf.stm"), "dayleaf.stm is made");
}

void timedStartEndsAtOnceTheSecondTime(const fs::path& folder) {
  prepareTimedStart(folder);
  writeFile(folder / L"dayleaf.stm", "");  // written now: today's timed start has read

  Process dayleaf = dayleaf::start(folder, L"/p");
  require(dayleaf.waitForExit(), "a second dayleaf /p the same day ends at once");
  expect(spokenTexts().empty(), "it says nothing");
}

void startHourWindowStoresTheChosenHour(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads the date first");

  main.press(withShift(VK_F6));
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(dayleaf, L"起動時間の設定");
  require(window.has_value(), "Shift+F6 opens the window \"起動時間の設定\"");
  window->press({VK_DOWN});  // from 5時, the hour without time.dat
  window->press({VK_RETURN});
  expect(waitUntil([&] { return !window->exists(); }), "Enter sets and closes the window");
  expect(readFile(folder / L"time.dat") == "06\r\n", "time.dat holds 06");
  dayleaf::closeByMenu(main, dayleaf);
}

void dummyFileIsDeletedFromTheMenu(const fs::path& folder) {
  writeFile(folder / L"dayleaf.stm", "");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads the date first");

  require(main.chooseMenu({u"オプション(&O)", u"ダミーファイルの削除(&d)"}),
          "menu item オプション > ダミーファイルの削除 exists");
  expect(waitUntil([] { return wasSaid("ダミーファイルを削除しました"); }),
         "it says ダミーファイルを削除しました");
  expect(!fs::exists(folder / L"dayleaf.stm"), "dayleaf.stm is gone");
  dayleaf::closeByMenu(main, dayleaf);
}

void exitProgramsAreSavedWithF2(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads the date first");

  require(main.chooseMenu({u"オプション(&O)", u"設定(&s)", u"起動プログラムを指定"}),
          "menu item オプション > 設定 > 起動プログラムを指定 exists");
  std::optional<ProgramWindow> window =
      ProgramWindow::waitFor(dayleaf, L"起動プログラムの指定・編集");
  require(window.has_value(), "the window \"起動プログラムの指定・編集\" opens");
  window->type(u"notepad.exe");
  window->press({VK_F2});
  expect(waitUntil([&] { return !window->exists(); }), "F2 saves and closes the window");
  expect(wasSaid("保存しました"), "it says 保存しました");
  expect(readFile(folder / L"prog.dat") == "notepad.exe\r\n", "prog.dat holds the line");
  dayleaf::closeByMenu(main, dayleaf);
}

// Shift+F8 hides the window behind its notification-area icon; a click on
// the icon, which the shell reports to the window as its callback message
// (WM_APP + 1, icon 1), shows it again.
void trayResidenceHidesAndTheIconShows(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads the date first");

  main.press(withShift(VK_F8));
  expect(waitUntil([] { return wasSaid("常駐しました"); }), "it says 常駐しました");
  require(waitUntil([&] { return !IsWindowVisible(main.handle()); }), "the window hides");
  PostMessageW(main.handle(), WM_APP + 1, 1, WM_LBUTTONDOWN);
  expect(waitUntil([&] { return IsWindowVisible(main.handle()) != FALSE; }),
         "a click on the icon shows the window again");
  dayleaf::closeByMenu(main, dayleaf);
}

// ショートカットの作成 runs startreg.exe ("設定") beside dayleaf with the
// main window hidden, and shows it again once startreg ends.
void shortcutSetupWaitsForStartreg(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads the date first");

  require(main.chooseMenu({u"オプション(&O)", u"ショートカットの作成(&c)"}),
          "menu item オプション > ショートカットの作成 exists");
  HWND startreg = nullptr;
  require(waitUntil([&] { return (startreg = FindWindowW(nullptr, L"設定")) != nullptr; }),
          "startreg's window \"設定\" shows");
  expect(!IsWindowVisible(main.handle()), "the main window is hidden while startreg runs");
  PostMessageW(startreg, WM_CLOSE, 0, 0);
  expect(waitUntil([&] { return IsWindowVisible(main.handle()) != FALSE; }),
         "the main window shows again when startreg ends");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"timed_start_reads_today_and_ends", timedStartReadsTodayAndEnds},
    {"timed_start_ends_at_once_the_second_time", timedStartEndsAtOnceTheSecondTime},
    {"timed_start_hour_window_stores_the_chosen_hour", startHourWindowStoresTheChosenHour},
    {"timed_start_dummy_file_is_deleted_from_the_menu", dummyFileIsDeletedFromTheMenu},
    {"timed_start_exit_programs_are_saved_with_f2", exitProgramsAreSavedWithF2},
    {"tray_residence_hides_and_the_icon_shows", trayResidenceHidesAndTheIconShows},
    {"shortcut_setup_waits_for_startreg", shortcutSetupWaitsForStartreg},
};

}  // namespace

std::span<const Case> timedStartCases() {
  return kCases;
}

}  // namespace e2e
