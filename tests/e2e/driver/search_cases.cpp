// The search: F3 with a word found in a daily, a yearly and a weekly note
// lists them in that order in "検索", and choosing the weekly hit moves the
// calendar to that note's next weekday.
#include <windows.h>

#include <chrono>
#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::wstring twoDigits(unsigned n) {
  return (n < 10 ? L"0" : L"") + std::to_wstring(n);
}

void writeNote(const fs::path& folder, const std::wstring& name, const std::string& bytes) {
  fs::create_directories(folder / L"yorozu");
  std::ofstream note(folder / L"yorozu" / name, std::ios::binary);
  note << bytes;
  require(static_cast<bool>(note.flush()), "a note is written");
}

void f3FindsNotesAndTheWeeklyHitMovesToItsWeekday(const fs::path& folder) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const sys_days today = sys_days{year_month_day{
      std::chrono::year{now.wYear}, std::chrono::month{now.wMonth}, std::chrono::day{now.wDay}}};
  const year_month_day weeklyDay{today + std::chrono::days{3}};
  const unsigned weekday = std::chrono::weekday{sys_days{weeklyDay}}.c_encoding();  // 0 = Sunday
  static constexpr const wchar_t* kWeekly[] = {L"sunday",   L"monday", L"tuesday", L"wednesday",
                                               L"thursday", L"friday", L"saturday"};
  const std::string meeting = "\x89\xEF\x8B\x63";  // 会議 in the code page
  const year_month_day day{today};
  const std::wstring mmdd =
      twoDigits(static_cast<unsigned>(day.month())) + twoDigits(static_cast<unsigned>(day.day()));
  writeNote(folder, kWeekly[weekday] + std::wstring(L".txt"), "w " + meeting + "\r\n");
  writeNote(folder, mmdd + L".txt", "y " + meeting + "\r\n");
  writeNote(folder, std::to_wstring(static_cast<int>(day.year())) + mmdd + L".txt",
            "d " + meeting + "\r\n");

  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  main.press({VK_F3});
  std::optional<ProgramWindow> ask = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(ask.has_value(), "F3 asks for the search text");
  ask->type(u"会議");
  ask->press({VK_RETURN});

  std::optional<ProgramWindow> results = ProgramWindow::waitFor(dayleaf, L"検索");
  require(results.has_value(), "the results window 検索 shows");
  // List boxes give no text through WM_GETTEXT: the order is checked by
  // choosing the third line, which must be the weekly note.
  results->press({VK_DOWN});
  results->press({VK_DOWN});
  results->press({VK_RETURN});
  expect(waitUntil([&] { return !results->exists(); }), "Enter closes 検索");
  expect(waitUntil([&] {
           const auto shown = main.calendarDate(dayleaf::kCalendar);
           return shown && shown->wYear == static_cast<int>(weeklyDay.year()) &&
                  shown->wMonth == static_cast<unsigned>(weeklyDay.month()) &&
                  shown->wDay == static_cast<unsigned>(weeklyDay.day());
         }),
         "the calendar moves to the weekly note's next weekday");
  expect(main.text(dayleaf::kWeekly) == u"w 会議\r\n", "the weekly pane shows that note");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"f3_search_weekly_hit_moves_to_its_weekday", f3FindsNotesAndTheWeeklyHitMovesToItsWeekday},
};

}  // namespace

std::span<const Case> searchCases() {
  return kCases;
}

}  // namespace e2e
