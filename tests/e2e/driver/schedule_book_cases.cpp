// The schedule book in the main window: a note typed into the daily pane and
// saved with F2 or after the question on exit, a calendar key that moves and
// reads the date, and Ctrl+Right stopping on the next date with a note.
#include <windows.h>

#include <chrono>
#include <string>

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

// Looks at the newest reading alone, and is false while nothing has been said. The list is fetched
// once, so the test for empty and the look at its end see the same texts.
bool lastReadingStartsWith(const std::string& start) {
  const auto said = spokenTexts();
  return !said.empty() && said.back().starts_with(start);
}

// From the calendar, which has the focus at start, to the daily pane.
void tabFromCalendarToDailyPane(ProgramWindow& main) {
  // Tab moves on from wherever the focus is, so it is sent once the calendar is known to have it.
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus at start");
  main.press({VK_TAB});
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kDaily; }),
          "Tab goes to the daily pane");
}

// The folder gets no note for today beforehand, so F2 saves at once; with a note already there it
// asks first, as the next case shows.
void dailyNoteSavedWithF2(const fs::path& folder) {
  const year_month_day day = today();
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  tabFromCalendarToDailyPane(main);
  expect(waitUntil([] { return wasSaid("予定表の編集\\n"); }), "the daily pane says 予定表の編集");
  main.type(u"会議 10時");
  main.press({VK_F2});
  expect(waitUntil([] { return wasSaid("予定表ファイルを保存しました"); }),
         "F2 says 予定表ファイルを保存しました");
  // Shift_JIS with CR LF: 会議 10時
  expect(readFile(folder / L"yorozu" / dailyNoteName(day)) ==
             std::string("\x89\xEF\x8B\x63 10\x8E\x9E\r\n"),
         "the note is saved in yorozu in the code page with CR LF");
  dayleaf::closeByMenu(main, dayleaf);
}

// A note read from its file and saved back gains no blank line.
void loadedNoteSavedWithF2KeepsItsLines(const fs::path& folder) {
  const year_month_day day = today();
  const fs::path note = folder / L"yorozu" / dailyNoteName(day);
  // The note must be in place before dayleaf starts, since the case is about text loaded from a
  // file.
  writeAnsiFile(note, u"hello\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  tabFromCalendarToDailyPane(main);
  require(main.text(dayleaf::kDaily) == u"hello\r\n", "the daily pane shows the note");
  // Ctrl+Home puts the caret before the first letter, so the x makes "xhello" and the line end
  // from the file stays as loaded.
  main.press(withCtrl(VK_HOME));
  main.type(u"x");
  main.press({VK_F2});
  // F2 finds today's note already on disk and asks before replacing it. The answer must come
  // before the wait for the spoken confirmation.
  const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
  expect(question && question->text == u"予定表を上書きしますか",
         "F2 asks 予定表を上書きしますか: " + describe(question));
  expect(waitUntil([] { return wasSaid("予定表ファイルを保存しました"); }),
         "F2 says 予定表ファイルを保存しました");
  // One CR LF was loaded and one is expected back; a save that added its own would give
  // "xhello\r\n\r\n".
  expect(readFile(note) == "xhello\r\n", "the note is saved without a further line end");
  dayleaf::closeByMenu(main, dayleaf);
}

void calendarKeyMovesAndReadsTheDate(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  const year_month_day tomorrow = dayleaf::moveCalendarToTomorrow(main);
  expect(waitUntil([&] { return lastReadingStartsWith(dateReading(tomorrow)); }),
         "the new date is read: " + dateReading(tomorrow));
  // Looks at the same last reading that the wait above matched, so it comes after that wait.
  expect(spokenTexts().back().find("今日の日付") == std::string::npos,
         "tomorrow is not called today");
  dayleaf::closeByMenu(main, dayleaf);
}

void ctrlRightStopsOnADateWithANote(const fs::path& folder) {
  // The note is ten days ahead and the nine dates between get none, so a single Ctrl+Right has to
  // skip them instead of moving by one day.
  const year_month_day noted = daysAfter(today(), 10);
  writeAnsiFile(folder / L"yorozu" / dailyNoteName(noted), u"明日\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  main.press(withCtrl(VK_RIGHT));
  expect(waitUntil([&] { return dayleaf::calendarShows(main, noted); }),
         "Ctrl+Right stops on the date with the note");
  expect(main.text(dayleaf::kDaily) == u"明日\r\n", "the daily pane shows that note");
  // The calendar can show the date before it has been spoken. Waiting for the reading here lets
  // the next check search its text for the note.
  expect(waitUntil([&] { return lastReadingStartsWith(dateReading(noted)); }),
         "that date is read with its note");
  expect(spokenTexts().back().find("明日") != std::string::npos, "the reading holds the note");
  dayleaf::closeByMenu(main, dayleaf);
}

void exitAsksToSaveTypedText(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 8});  // AskSaveOnExit (8) with the defaults
  const year_month_day day = today();
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  tabFromCalendarToDailyPane(main);
  main.type(u"会議 10時");

  // The command is posted, so this returns while the question is open and the driver is free to
  // answer it.
  require(main.chooseMenu({u"ファイル(&F)", u"終了(&X)"}), "menu item ファイル > 終了 exists");
  const std::optional<ShownMessageBox> question = answerMessageBox(dayleaf);  // Enter: Yes
  require(question.has_value(), "a message box shows");
  expect(question->title == u"デイリーフ" &&
             question->text == u"保存されていないテキストがあります　保存しますか",
         "the box デイリーフ asks 保存されていないテキストがあります　保存しますか: " +
             describe(question));
  // The answer itself ends the program, so this case has no closeByMenu, and the note is read
  // after the exit, when the save is over.
  expect(dayleaf.waitForExit(), "dayleaf ends after the answer");
  expect(readFile(folder / L"yorozu" / dailyNoteName(day)) ==
             std::string("\x89\xEF\x8B\x63 10\x8E\x9E\r\n"),
         "the typed note is saved");
}

constexpr Case kCases[] = {
    {"daily_note_saved_with_f2", dailyNoteSavedWithF2},
    {"loaded_note_saved_with_f2_keeps_its_lines", loadedNoteSavedWithF2KeepsItsLines},
    {"calendar_key_moves_and_reads_the_date", calendarKeyMovesAndReadsTheDate},
    {"ctrl_right_stops_on_a_date_with_a_note", ctrlRightStopsOnADateWithANote},
    {"exit_asks_to_save_typed_text", exitAsksToSaveTypedText},
};

}  // namespace

std::span<const Case> scheduleBookCases() {
  return kCases;
}

}  // namespace e2e
