// The search: F3 with a word found in a daily, a yearly and a weekly note
// lists them numbered in that order in "検索", and choosing the weekly hit
// moves the calendar to that note's next weekday and reads it there.
#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "schedule_data.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;

constexpr int kHitList = 0;  // the first control of 検索

void f3FindsNotesAndTheWeeklyHitMovesToItsWeekday(const fs::path& folder) {
  const year_month_day day = today();
  const year_month_day weeklyDay = daysAfter(day, 3);
  const unsigned weekday =
      std::chrono::weekday{std::chrono::sys_days{weeklyDay}}.c_encoding();  // 0 = Sunday
  static constexpr const wchar_t* kWeekly[] = {L"sunday",   L"monday", L"tuesday", L"wednesday",
                                               L"thursday", L"friday", L"saturday"};
  static constexpr const char16_t* kWeekdayNames[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                                      u"木曜日", u"金曜日", u"土曜日"};
  const std::string meeting = "\x89\xEF\x8B\x63";  // 会議 in the code page
  writeNote(folder, kWeekly[weekday] + std::wstring(L".txt"), "w " + meeting + "\r\n");
  writeNote(folder, yearlyNoteName(day), "y " + meeting + "\r\n");
  writeNote(folder, dailyNoteName(day), "d " + meeting + "\r\n");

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
  auto digits = [](int n) {
    std::u16string out;
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
    return out;
  };
  const std::u16string monthDay =
      digits(static_cast<int>(static_cast<unsigned>(day.month()))) + u"月" +
      digits(static_cast<int>(static_cast<unsigned>(day.day()))) + u"日";
  const std::vector<std::u16string> expected = {
      u"1 " + digits(static_cast<int>(day.year())) + u"年" + monthDay + u"\r\nd 会議",
      u"2 " + monthDay + u"\r\ny 会議",
      u"3 " + std::u16string(kWeekdayNames[weekday]) + u"\r\nw 会議",
  };
  expect(results->listItems(kHitList) == expected,
         "the hits are numbered daily, yearly, weekly, each with its line");

  results->press({VK_DOWN});
  results->press({VK_DOWN});
  results->press({VK_RETURN});
  expect(waitUntil([&] { return !results->exists(); }), "Enter closes 検索");
  expect(waitUntil([&] { return dayleaf::calendarShows(main, weeklyDay); }),
         "the calendar moves to the weekly note's next weekday");
  expect(main.text(dayleaf::kWeekly) == u"w 会議\r\n", "the weekly pane shows that note");
  expect(waitUntil([&] { return main.focusedControl() == dayleaf::kWeekly; }),
         "the weekly pane has the focus");
  // A jump reads the date as "2026年12月19日(土曜日)", then the pane.
  const std::string jumpReading = std::to_string(static_cast<int>(weeklyDay.year())) + "年" +
                                  std::to_string(static_cast<unsigned>(weeklyDay.month())) + "月" +
                                  std::to_string(static_cast<unsigned>(weeklyDay.day())) + "日(";
  expect(waitUntil([&] {
           const auto said = spokenTexts();
           return !said.empty() && said.back().starts_with(jumpReading) &&
                  said.back().find("週別\\nw 会議") != std::string::npos;
         }),
         "the date and the weekly note are read: " + jumpReading);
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
