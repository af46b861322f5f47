// Starting and ending dayleaf: its files on a first start, a single copy
// running, the first reading and closing by the menu.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

void firstStartMakesItsFiles(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow window = dayleaf::mainWindow(dayleaf);

  // Flags 2 and 6 on, the other fourteen off: sixteen little-endian 16-bit records.
  std::string defaults(32, '\0');
  // Flag n starts at byte 2 * (n - 1), so flag 2 is byte 2 and flag 6 is byte 10; the 1 goes into
  // the low byte, which comes first.
  defaults[2] = defaults[10] = '\1';
  expect(readFile(folder / L"option.dat") == defaults, "option.dat holds the 32 default bytes");
  expect(fs::is_directory(folder / L"yorozu"), "folder yorozu is made");
  expect(fs::is_directory(folder / L"script"), "folder script is made");
  dayleaf::closeByMenu(window, dayleaf);
}

void secondStartEndsAtOnce(const fs::path& folder) {
  Process first = dayleaf::start(folder);
  ProgramWindow window = dayleaf::mainWindow(first);

  // Started on the same folder while the first copy is still open with its window.
  Process second = dayleaf::start(folder);
  // Waiting for the second copy to end comes first, so that the next check sees what its whole run
  // did to the first copy.
  expect(second.waitForExit(), "the second copy ends by itself");
  expect(first.running() && window.exists(), "the first copy goes on with its window");
  dayleaf::closeByMenu(window, first);
}

// Month and day carry no leading zero and a space follows each part: 31 July 2001 gives "2001年 7月
// 31日 ".
std::string dateReading(const SYSTEMTIME& day) {
  return std::to_string(day.wYear) + "年 " + std::to_string(day.wMonth) + "月 " +
         std::to_string(day.wDay) + "日 ";
}

void firstReadingSaysToday(const fs::path& folder) {
  SYSTEMTIME before;
  // The date is taken before the start and again after the first speech, because midnight may pass
  // in between; a reading that starts with either date is right.
  GetLocalTime(&before);
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow window = dayleaf::mainWindow(dayleaf);

  // This has to be a require: front() below needs at least one spoken text.
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf speaks after it starts");
  SYSTEMTIME after;
  GetLocalTime(&after);
  const std::string first = spokenTexts().front();
  expect(first.starts_with(dateReading(before)) || first.starts_with(dateReading(after)),
         "the first reading starts with today's date: " + first);
  expect(first.find("今日の日付") != std::string::npos, "the first reading says 今日の日付");
  dayleaf::closeByMenu(window, dayleaf);
}

void menuExitEndsTheProgram(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow window = dayleaf::mainWindow(dayleaf);
  dayleaf::closeByMenu(window, dayleaf);
  expect(!window.exists(), "the main window is gone");
}

constexpr Case kCases[] = {
    {"first_start_makes_its_files", firstStartMakesItsFiles},
    {"second_start_ends_at_once", secondStartEndsAtOnce},
    {"first_reading_says_today", firstReadingSaysToday},
    {"menu_exit_ends_the_program", menuExitEndsTheProgram},
};

}  // namespace

// The span only points at kCases, which has static storage and so outlives every caller.
std::span<const Case> startupCases() {
  return kCases;
}

}  // namespace e2e
