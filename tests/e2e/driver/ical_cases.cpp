// iCalendar: the whole book written from the File menu and from the command
// line "/ics <file>", and a calendar file taken into the daily notes with
// the count question, the spoken count and the refusal of a broken file.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dates.h"
#include "dayleaf.h"
#include "file_dialog.h"
#include "files.h"
#include "message_box.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Cuts each character down to one byte, so it is right only for ASCII text such as the digits of a
// compact date.
std::string ascii(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

// A file that could not be read counts as not holding the part, so a missing file fails the check
// instead of being dereferenced.
bool holds(const std::optional<std::string>& file, const std::string& part) {
  return file && file->find(part) != std::string::npos;
}

// Answers the date question (its caption is "デイリーフ") with what it proposes.
void acceptProposedDate(const Process& dayleaf, const char* what) {
  std::optional<ProgramWindow> ask = ProgramWindow::waitFor(dayleaf, L"デイリーフ");
  require(ask.has_value(), std::string("asks for ") + what);
  ask->press({VK_RETURN});
  // The wait for the window to close matters when two questions follow each other: they have the
  // same caption, so the next call could otherwise find the old window again.
  require(waitUntil([&] { return !ask->exists(); }), std::string("Enter takes ") + what);
}

// Uses one note that returns each year and one for a single day, and checks that each becomes the
// right kind of event in the written book.
void exportFromTheFileMenu(const fs::path& folder) {
  // A name of only month and day makes a yearly note: 0731 must come out as BYMONTH=7 and
  // BYMONTHDAY=31. The next file has the full date and becomes an event on that day.
  writeAnsiFile(folder / L"yorozu" / L"0731.txt", u"夏祭り\r\n");
  writeAnsiFile(folder / L"yorozu" / (compactDate(today()) + L".txt"), u"歯医者 10時\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  // The first spoken text shows that the program has started up; only then is the menu used.
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  require(main.chooseMenu({u"ファイル(&F)", u"iCalendar に書き出す"}),
          "the File menu has iCalendar に書き出す");
  acceptProposedDate(dayleaf, "the first date");
  const fs::path book = folder / L"book.ics";
  require(chooseFileToOpen(dayleaf, book), "a file name is asked for");
  // The spoken message comes when the book is written, so it is awaited before the file is read.
  expect(waitUntil([] { return wasSaid("iCalendar に書き出しました"); }),
         "it says iCalendar に書き出しました");
  const auto written = readFile(book);
  expect(holds(written, "X-WR-CALNAME:予定表\r\n"), "the calendar is named 予定表");
  // A note of one line gives the same text as summary and as description.
  expect(holds(written, "SUMMARY:夏祭り\r\nDESCRIPTION:夏祭り\r\n"), "the yearly note is there");
  expect(holds(written, "RRULE:FREQ=YEARLY;BYMONTH=7;BYMONTHDAY=31\r\n"), "every year");
  expect(holds(written, "DTSTART;VALUE=DATE:" + ascii(compactDate(today())) + "\r\n"),
         "today's note is on today");
  dayleaf::closeByMenu(main, dayleaf);
}

// Covers the two other repeating kinds of note, by weekday (Tuesday.txt) and by day of the month
// (15.txt), placed in two holders so that two books must come out.
void exportFromTheCommandLine(const fs::path& folder) {
  writeAnsiFile(folder / L"yorozu" / L"Tuesday.txt", u"ゴミ出し\r\n");
  // Only the added holder is listed in holder.dat; yorozu is exported without being named there.
  writeAnsiFile(folder / L"holder.dat", u"仕事\r\n");
  writeAnsiFile(folder / L"仕事" / L"15.txt", u"給料日\r\n");
  const fs::path book = folder / L"out" / L"book.ics";
  // The output folder is made first, so the export only has to create the files.
  fs::create_directories(book.parent_path());
  // The quotes keep the path one argument even when it holds a space.
  Process dayleaf = dayleaf::start(folder, L"/ics \"" + book.wstring() + L"\"");
  require(dayleaf.waitForExit(30000), "/ics ends by itself");
  expect(dayleaf.exitCode() == 0, "with exit code 0");
  expect(holds(readFile(book), "RRULE:FREQ=WEEKLY;BYDAY=TU\r\n"), "the default holder's book");
  // The default holder gets the name given on the command line. Another holder's name is put
  // before the extension, so book.ics becomes book_仕事.ics beside it.
  const auto work = readFile(folder / L"out" / L"book_仕事.ics");
  expect(holds(work, "X-WR-CALNAME:仕事\r\n") && holds(work, "RRULE:FREQ=MONTHLY;BYMONTHDAY=15"),
         "and one file for the holder 仕事");
  expect(spokenTexts().empty(), "nothing is spoken");
}

std::string calendarOfToday(const std::string& extraLine) {
  const std::string day = ascii(compactDate(today()));
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n"
         "BEGIN:VEVENT\r\nUID:one@phone\r\nDTSTART:" +
         day + "T100000\r\nDTEND:" + day + "T113000\r\nSUMMARY:打ち合わせ\r\nLOCATION:会議室\r\n" +
         extraLine +
         "END:VEVENT\r\n"
         "BEGIN:VEVENT\r\nUID:two@phone\r\nDTSTART;VALUE=DATE:" +
         day + "\r\nSUMMARY:健診\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Goes through the dialogs in the order the program shows them: the file, then the first and the
// last date of the range. It returns before the outcome, so the caller handles the count question,
// the refusal or the spoken message.
void importChoose(ProgramWindow& main, const Process& dayleaf, const fs::path& file) {
  require(main.chooseMenu({u"ファイル(&F)", u"iCalendar から取り込む"}),
          "the File menu has iCalendar から取り込む");
  require(chooseFileToOpen(dayleaf, file), "a file to read is asked for");
  acceptProposedDate(dayleaf, "the first date");
  acceptProposedDate(dayleaf, "the last date");
}

// Imports the same file twice: the first time adds both events after a question, the second must
// notice that they are already in the note.
void importAsksAndSpeaksTheCount(const fs::path& folder) {
  const fs::path file = folder / L"phone.ics";
  writeFile(file, calendarOfToday(""));
  const fs::path note = folder / L"yorozu" / (compactDate(today()) + L".txt");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  importChoose(main, dayleaf, file);
  const auto asked = answerMessageBox(dayleaf);  // Enter: Yes
  // Both events fall on today, so the question counts two events but one day.
  expect(asked && asked->title == u"取り込み" &&
             asked->text == u"予定2件を1日分の予定表に追加します　取り込みますか",
         "it asks with the counts: " + describe(asked));
  expect(waitUntil([] { return wasSaid("2件取り込みました"); }), "it says 2件取り込みました");
  // The all-day event comes first although it is second in the file. The timed one follows with
  // its start and end, and its place on a line of its own.
  const std::u16string lines = u"終日 健診\r\n10:00–11:30 打ち合わせ\r\n会議室\r\n";
  // The code page has no "–": the note keeps it as UTF-8 with a byte-order mark.
  const std::string stored = "\xEF\xBB\xBF" + utf8(lines);
  expect(readFile(note) == stored, "today's note holds the lines");
  // The pane must pick up the imported lines while the program runs, without a restart.
  expect(waitUntil([&] { return main.text(dayleaf::kDaily) == lines; }),
         "the daily pane shows them");

  importChoose(main, dayleaf, file);
  expect(waitUntil([] { return wasSaid("取り込む予定はありません"); }),
         "a second import finds nothing new");
  // The pause gives a late box time to appear; a look right after the spoken text could miss it.
  expect(showsNoMessageBox(dayleaf, 1000), "and asks nothing");
  expect(readFile(note) == stored, "the note is as it was");
  dayleaf::closeByMenu(main, dayleaf);
}

// A DURATION that is not a duration makes the file unreadable, and the refusal must give the line
// and the reason.
void importRefusesABrokenFile(const fs::path& folder) {
  const fs::path file = folder / L"broken.ics";
  writeFile(file, calendarOfToday("DURATION:one hour\r\n"));
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  importChoose(main, dayleaf, file);
  const auto refused = answerMessageBox(dayleaf);
  expect(refused && refused->title == u"エラー" &&
             refused->text ==
                 u"10行目が読み取れないため取り込めません\r\nDURATION の値が読み取れません",
         "the message names line 10: " + describe(refused));
  // The second event of the file is well formed, yet it is not written either: one bad line
  // refuses the whole import.
  expect(!fs::exists(folder / L"yorozu" / (compactDate(today()) + L".txt")), "nothing is written");
  dayleaf::closeByMenu(main, dayleaf);
}

const Case kCases[] = {
    {"ical_export_from_the_file_menu", exportFromTheFileMenu},
    {"ical_export_from_the_command_line", exportFromTheCommandLine},
    {"ical_import_asks_and_speaks_the_count", importAsksAndSpeaksTheCount},
    {"ical_import_refuses_a_broken_file", importRefusesABrokenFile},
};

}  // namespace

// The view refers to the static table above and stays valid for the whole run.
std::span<const Case> icalCases() {
  return kCases;
}

}  // namespace e2e
