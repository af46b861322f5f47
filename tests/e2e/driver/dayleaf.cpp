/*
 * Takes a dayleaf process through the steps the cases share. `start` yields the process,
 * `mainWindow` waits until its window can take keys, and the window it returns is what the
 * calendar and menu helpers work on. `closeByMenu` ends the run and needs both the window and the
 * process.
 */
#include "dayleaf.h"

#include <windows.h>

#include <fstream>
#include <string>

#include "check.h"
#include "dates.h"
#include "speech_log.h"
#include "wait.h"

namespace e2e::dayleaf {

void writeOptions(const std::filesystem::path& programFolder, std::initializer_list<int> flagsOn) {
  // Sixteen little-endian 16-bit records, 1 for a flag that is on.
  std::string records(32, '\0');
  // Flag numbers run from 1 to 16. Flag 3 sets byte 4 and leaves byte 5 zero, which reads as the
  // 16-bit value 1.
  for (int flag : flagsOn) records[static_cast<size_t>(2 * (flag - 1))] = '\1';
  std::ofstream file(programFolder / L"option.dat", std::ios::binary);
  file << records;
  require(static_cast<bool>(file.flush()), "option.dat is written");
}

Process start(const std::filesystem::path& programFolder, std::wstring_view arguments) {
  return Process::start(programFolder / L"dayleaf.exe", arguments, programFolder.parent_path());
}

ProgramWindow mainWindow(const Process& dayleaf) {
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(dayleaf, kMainCaption);
  require(window.has_value(), "the main window \"vizad\" shows");
  // Keys are taken once the program has set its keyboard focus (in the main
  // window or a box it asks with); sent earlier, they go nowhere.
  const DWORD thread = GetWindowThreadProcessId(window->handle(), nullptr);
  require(waitUntil([thread] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(thread, &info) && info.hwndFocus != nullptr;
          }),
          "dayleaf takes the keyboard focus");
  return *window;
}

bool calendarShows(const ProgramWindow& main, const std::chrono::year_month_day& d) {
  // An empty result from the calendar counts as not showing the date, so this can be polled in a
  // wait.
  const auto shown = main.calendarDate(kCalendar);
  return shown && shown->wYear == static_cast<int>(d.year()) &&
         shown->wMonth == static_cast<unsigned>(d.month()) &&
         shown->wDay == static_cast<unsigned>(d.day());
}

std::chrono::year_month_day moveCalendarToTomorrow(ProgramWindow& main) {
  const std::chrono::year_month_day tomorrow = daysAfter(today(), 1);
  // The first speech marks that the start is over; Right is pressed only after it.
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  main.press({VK_RIGHT});
  expect(waitUntil([&] { return calendarShows(main, tomorrow); }), "Right selects tomorrow");
  return tomorrow;
}

void closeByMenu(ProgramWindow& window, const Process& dayleaf) {
  require(window.chooseMenu({u"ファイル(&F)", u"終了(&X)"}), "menu item ファイル > 終了 exists");
  expect(dayleaf.waitForExit(), "dayleaf ends after 終了");
}

}  // namespace e2e::dayleaf
