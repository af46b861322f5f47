// The search: F3 with a word found in a daily, a yearly and a weekly note
// lists them numbered in that order in "検索", and choosing the weekly hit
// moves the calendar to that note's next weekday and reads it there; the
// calendar, focused again as the window closes, does not read the old date.
// The editing box of 検索 holds one hit's note: the list's type-ahead moving
// to another hit asks before an edit is let go, and saves it to its own file.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "cases.h"
#include "check.h"
#include "dates.h"
#include "dayleaf.h"
#include "files.h"
#include "message_box.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;

constexpr int kHitList = 0;  // the controls of 検索
constexpr int kEditBox = 1;

// Once dayleaf has read today, F3 with "会議"; the results window 検索.
ProgramWindow searchForMeetings(const Process& dayleaf, ProgramWindow& main) {
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  main.press({VK_F3});
  std::optional<ProgramWindow> ask = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(ask.has_value(), "F3 asks for the search text");
  ask->type(u"会議");
  ask->press({VK_RETURN});
  std::optional<ProgramWindow> results = ProgramWindow::waitFor(dayleaf, L"検索");
  require(results.has_value(), "the results window 検索 shows");
  return *results;
}

void f3FindsNotesAndTheWeeklyHitMovesToItsWeekday(const fs::path& folder) {
  const year_month_day day = today();
  const year_month_day weeklyDay = daysAfter(day, 3);
  const unsigned weekday =
      std::chrono::weekday{std::chrono::sys_days{weeklyDay}}.c_encoding();  // 0 = Sunday
  // Written in capitals, as no weekday's own name is: Windows file names
  // ignore letter case, so the note is found on every day of the week.
  static constexpr const wchar_t* kWeekly[] = {L"SUNDAY",   L"MONDAY", L"TUESDAY", L"WEDNESDAY",
                                               L"THURSDAY", L"FRIDAY", L"SATURDAY"};
  static constexpr const char16_t* kWeekdayNames[] = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                                      u"木曜日", u"金曜日", u"土曜日"};
  const fs::path notes = folder / L"yorozu";
  writeAnsiFile(notes / (kWeekly[weekday] + std::wstring(L".txt")), u"w 会議\r\n");
  writeAnsiFile(notes / (compactDate(day).substr(4) + L".txt"), u"y 会議\r\n");
  writeAnsiFile(notes / dailyNoteName(day), u"d 会議\r\n");

  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow results = searchForMeetings(dayleaf, main);
  // "2026年12月16日" without its year is the yearly note's name.
  const std::u16string daily = japaneseDate(day);
  const std::u16string yearly = daily.substr(daily.find(u'年') + 1);
  const std::vector<std::u16string> expected = {
      u"1 " + daily + u"\r\nd 会議",
      u"2 " + yearly + u"\r\ny 会議",
      u"3 " + std::u16string(kWeekdayNames[weekday]) + u"\r\nw 会議",
  };
  expect(results.listItems(kHitList) == expected,
         "the hits are numbered daily, yearly, weekly, each with its line");

  results.press({VK_DOWN});
  results.press({VK_DOWN});
  const size_t saidBeforeChoice = spokenTexts().size();
  results.press({VK_RETURN});
  expect(waitUntil([&] { return !results.exists(); }), "Enter closes 検索");
  expect(waitUntil([&] { return dayleaf::calendarShows(main, weeklyDay); }),
         "the calendar moves to the weekly note's next weekday");
  expect(main.text(dayleaf::kWeekly) == u"w 会議\r\n", "the weekly pane shows that note");
  expect(waitUntil([&] { return main.focusedControl() == dayleaf::kWeekly; }),
         "the weekly pane has the focus");
  // A jump reads the date as "2026年12月19日(土曜日)", then the pane.
  const std::string jumpReading = utf8(japaneseDate(weeklyDay)) + "(";
  expect(waitUntil([&] {
           const auto said = spokenTexts();
           return !said.empty() && said.back().starts_with(jumpReading) &&
                  said.back().find("週別\\nw 会議") != std::string::npos;
         }),
         "the date and the weekly note are read: " + jumpReading);
  // The calendar got the focus back as 検索 closed: it kept quiet then, and
  // reads the date again the next time it gets the focus.
  const auto said = spokenTexts();
  expect(std::none_of(said.begin() + static_cast<std::ptrdiff_t>(saidBeforeChoice), said.end(),
                      [&](const std::string& text) { return text.starts_with(dateReading(day)); }),
         "today is not read again when 検索 closes with a choice");
  main.press(withCtrl('K'));
  expect(waitUntil([&] {
           const auto now = spokenTexts();
           return !now.empty() && now.back().starts_with(dateReading(weeklyDay));
         }),
         "Ctrl+K reads the date moved to: " + dateReading(weeklyDay));
  dayleaf::closeByMenu(main, dayleaf);
}

void typeAheadAsksBeforeTheEditedBoxLetsGo(const fs::path& folder) {
  const fs::path daily = folder / L"yorozu" / dailyNoteName(today());
  const fs::path yearly = folder / L"yorozu" / yearlyNoteName(today());
  writeAnsiFile(daily, u"d 会議\r\n");
  writeAnsiFile(yearly, u"y 会議\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow results = searchForMeetings(dayleaf, main);

  results.press({VK_TAB});  // the box loads hit 1, the caret before the word
  expect(waitUntil([&] { return results.text(kEditBox) == u"d 会議\r\n"; }),
         "the box holds hit 1's note");
  results.type(u"新");
  results.press(withShift(VK_TAB));
  results.type(u"2");  // the list's type-ahead: every line starts with its number
  const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
  expect(question && question->text == u"保存されていないテキストがあります　保存しますか",
         "moving to hit 2 asks first: " + describe(question));
  expect(waitUntil([&] { return results.text(kEditBox).empty(); }), "the box is emptied");
  expect(readFile(daily).value_or("").starts_with(shiftJis(u"d 新会議\r\n")),
         "the edit is saved to hit 1's own note");
  expect(readFile(yearly) == shiftJis(u"y 会議\r\n"), "hit 2's note is untouched");

  // 上書き保存 now has no loaded box: it writes nothing.
  require(results.chooseMenu({u"ファイル(&F)", u"上書き保存(&S)"}), "menu item 上書き保存 exists");
  expect(readFile(yearly) == shiftJis(u"y 会議\r\n"), "an unloaded box is not saved");
  results.press({VK_ESCAPE});
  expect(waitUntil([&] { return !results.exists(); }), "Esc closes 検索");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"f3_search_weekly_hit_moves_to_its_weekday", f3FindsNotesAndTheWeeklyHitMovesToItsWeekday},
    {"search_type_ahead_asks_before_the_box_changes_hit", typeAheadAsksBeforeTheEditedBoxLetsGo},
};

}  // namespace

std::span<const Case> searchCases() {
  return kCases;
}

}  // namespace e2e
