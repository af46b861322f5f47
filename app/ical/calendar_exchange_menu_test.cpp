/*
 * Drives the calendar export and import through menu clicks, and the command line export without a
 * window. A test queues the dates to type, the files to choose and the answers to give on a
 * scripted host before it clicks, then compares what was spoken, the messages and the files on
 * disk. The queues must be filled before the click, because the handler asks its questions while
 * the click runs. The UTC time is derived from the same fixed local clock as the rest, so default
 * dates and time stamps can be compared exactly.
 */
#include "app/ical/calendar_exchange_menu.h"

#include <gtest/gtest.h>

#include "app/main/main_form_fixture.h"
#include "app/ical/import_fixture.h"
#include "app/ical/note_import.h"

namespace app::ical {
namespace {

using base::makeDate;
using Texts = std::vector<std::u16string>;

// The UTC clock of a computer in Japan whose local clock is `local`.
class JapanUtcClock final : public platform::UtcClock {
 public:
  explicit JapanUtcClock(const platform::Clock& local) : local_(local) {}
  base::Milliseconds now() const override {
    using namespace std::chrono;
    // For a local hour before 9 the hour term is negative and the sum falls on the day before:
    // 08:00 on 7 May gives 23:00 on 6 May in UTC.
    const platform::LocalTime t = local_.now();
    return sys_days(t.date) + hours(t.hour - 9) + minutes(t.minute) + seconds(t.second);
  }
  platform::ClockChange shift(std::chrono::milliseconds) override {
    return platform::ClockChange::Failed;
  }

 private:
  // A reference, so a later change of the local clock shows here too; the clock must outlive this
  // object.
  const platform::Clock& local_;
};

// Connects the calendar menu to a main form over a temporary app folder. The tables and the UTC
// clock are members, so they live as long as the connection made in connect().
class CalendarExchangeMenu : public main::testing::MainFormTest {
 protected:
  void connect() override {
    connectCalendarExchange(form->seam(features), *application, notices, anniversaries, utcClock);
  }
  void startOnSeventhOfMay() { startAt({makeDate(2024, 5, 7), 9, 0, 0}); }
  std::u16string holderFolder() const { return notePath(u""); }
  // Messages accumulate over a whole test, so a second import in the same test is compared with
  // the earlier texts still in the list.
  std::vector<std::u16string> messageTexts() const {
    std::vector<std::u16string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    return texts;
  }

  // Must stay declared before the two tables below, whose initialisers read it.
  std::u16string appFolder = base::fromPath(folder_) + base::kPathSeparator;
  reminders::NoticeTables notices{appFolder};
  reminders::AnniversaryTable anniversaries{appFolder + u"yorozu" + base::kPathSeparator};
  JapanUtcClock utcClock{clock};
};

// A timed event in UTC and an all-day one repeated on two days, three occurrences in total. The
// order of the lines matters: the malformed-file test expects its error at the twelfth, the second
// DTSTART.
const std::string kTwoEvents =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
    "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20240508T010000Z\r\nDTEND:20240508T020000Z\r\n"
    "SUMMARY:会議\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nDTSTART;VALUE=DATE:20240510\r\nRRULE:FREQ=DAILY;COUNT=2\r\n"
    "SUMMARY:出張\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// The typed date, not today's default, decides where the export begins: the note of 1 January lies
// before 1 February and must be absent. The second holder gets a file of its own, with the
// holder's name added to the chosen file name.
TEST_F(CalendarExchangeMenu, ExportWritesOneCalendarPerHolderFromTheTypedDate) {
  writeNote(u"0731.txt", u"夏祭り\r\n");
  writeNote(u"20240101.txt", u"元日\r\n");  // before the first date
  std::filesystem::create_directories(folder_ / "仕事");
  ASSERT_TRUE(base::writeLines(appPath("holder.dat"), {u"仕事"}));
  ASSERT_TRUE(
      base::writeText(appFolder + u"仕事" + base::kPathSeparator + u"Tuesday.txt", u"定例\r\n"));
  startOnSeventhOfMay();
  host.inputs = {u"20240201"};
  host.saveFiles = {appFolder + u"予定.ics"};
  ASSERT_TRUE(host.clickMenu(form->menu.exportCalendar));
  EXPECT_EQ(host.prompts.at(0).defaultText, u"20240507");
  EXPECT_EQ(lastSaid(), u"iCalendar に書き出しました");
  const std::string book = *base::readBytes(appFolder + u"予定.ics");
  EXPECT_NE(book.find("X-WR-CALNAME:予定表\r\n"), std::string::npos);
  // 09:00 in Japan less nine hours is midnight UTC on the same day.
  EXPECT_NE(book.find("DTSTAMP:20240507T000000Z\r\n"), std::string::npos);
  EXPECT_NE(book.find("SUMMARY:夏祭り\r\n"), std::string::npos);
  EXPECT_EQ(book.find("元日"), std::string::npos);
  const std::string work = *base::readBytes(appFolder + u"予定_仕事.ics");
  EXPECT_NE(work.find("X-WR-CALNAME:仕事\r\n"), std::string::npos);
  EXPECT_NE(work.find("RRULE:FREQ=WEEKLY;BYDAY=TU\r\n"), std::string::npos);

  // A second export over the files asks first; No leaves them.
  ASSERT_TRUE(base::replaceFile(appFolder + u"予定.ics", "before"));
  // The inputs are queued again for the second click; the file now holds a marker text, so an
  // overwrite despite the No would show.
  host.inputs = {u"20240201"};
  host.saveFiles = {appFolder + u"予定.ics"};
  host.answers = {ui::Answer::No};
  ASSERT_TRUE(host.clickMenu(form->menu.exportCalendar));
  EXPECT_EQ(host.messages.back().text, appFolder + u"予定.icsを上書きしますか");
  EXPECT_EQ(host.messages.back().title, u"上書き");
  EXPECT_EQ(*base::readBytes(appFolder + u"予定.ics"), "before");
}

// Three imports of the same file: refused, accepted, then repeated. Each takes one file and two
// dates, the first and the last, and the first two also take an answer.
TEST_F(CalendarExchangeMenu, ImportAsksWithTheCountsAndSpeaksWhatItAdded) {
  const std::u16string file = appFolder + u"phone.ics";
  ASSERT_TRUE(base::replaceFile(file, kTwoEvents));
  startOnSeventhOfMay();
  host.openFiles = {file, file};
  host.inputs = {u"20240507", u"20240630", u"20240507", u"20240630"};
  host.answers = {ui::Answer::No, ui::Answer::Yes};
  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  // One occurrence on 8 May and two from COUNT=2 on 10 and 11 May make three events on three days.
  EXPECT_EQ(messageTexts(), Texts{u"予定3件を3日分の予定表に追加します　取り込みますか"});
  EXPECT_TRUE(testing::notesIn(holderFolder()).empty());

  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  EXPECT_EQ(lastSaid(), u"3件取り込みました");
  // 01:00 to 02:00 UTC becomes 10:00 to 11:00 in Japan, nine hours later.
  const testing::Notes expected = {{"20240508.txt", {"10:00–11:00 会議"}},
                                   {"20240510.txt", {"終日 出張"}},
                                   {"20240511.txt", {"終日 出張"}}};
  EXPECT_EQ(testing::notesIn(holderFolder()), expected);
  EXPECT_EQ(host.prompts.at(1).defaultText, u"20250506");  // a year from the first date

  // Once more: nothing new, nothing asked.
  host.openFiles = {file};
  host.inputs = {u"20240507", u"20240630"};
  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  EXPECT_EQ(lastSaid(), u"取り込む予定はありません");
  // The two messages are the questions of the first two imports; the third import only speaks.
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(CalendarExchangeMenu, AMalformedFileIsRefusedWithItsLineAndNothingWritten) {
  const std::u16string file = appFolder + u"broken.ics";
  std::string broken = kTwoEvents;
  // The 27 characters replaced are the whole property; the new date has seven digits instead of
  // eight.
  broken.replace(broken.find("DTSTART;VALUE=DATE:20240510"), 27, "DTSTART;VALUE=DATE:2024051");
  ASSERT_TRUE(base::replaceFile(file, broken));
  startOnSeventhOfMay();
  host.openFiles = {file};
  host.inputs = {u"20240507", u"20240630"};
  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  EXPECT_EQ(messageTexts(),
            Texts{u"12行目が読み取れないため取り込めません\r\nDTSTART の値が読み取れません"});
  EXPECT_TRUE(testing::notesIn(holderFolder()).empty());
  // The record of imported events must not appear either, since nothing was taken in.
  EXPECT_FALSE(base::fileExists(holderFolder() + std::u16string(kImportedEventsFile)));
}

TEST_F(CalendarExchangeMenu, ImportShowsTheAddedLinesInTheOpenDailyPane) {
  const std::u16string file = appFolder + u"phone.ics";
  ASSERT_TRUE(base::replaceFile(file, kTwoEvents));
  startAt({makeDate(2024, 5, 8), 9, 0, 0});
  host.openFiles = {file};
  // First and last date are the same day, so the all-day event of 10 and 11 May stays out and the
  // pane of 8 May shows the one timed line.
  host.inputs = {u"20240508", u"20240508"};
  host.answers = {ui::Answer::Yes};
  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  EXPECT_EQ(form->dailyPane.text(), u"10:00–11:00 会議\r\n");
}

// Refusing to save must stop the import before it writes, otherwise the note on disk and the typed
// text in the pane would differ.
TEST_F(CalendarExchangeMenu, UnsavedTextOfTheDailyPaneKeepsTheImportFromItsNote) {
  const std::u16string file = appFolder + u"phone.ics";
  ASSERT_TRUE(base::replaceFile(file, kTwoEvents));
  startAt({makeDate(2024, 5, 8), 9, 0, 0});
  host.setFocus(form->dailyPane);
  host.type(u"書きかけ");
  host.openFiles = {file};
  host.inputs = {u"20240508", u"20240508"};
  host.answers = {ui::Answer::No};  // not saved now
  ASSERT_TRUE(host.clickMenu(form->menu.importCalendar));
  EXPECT_EQ(messageTexts(), (Texts{u"保存されていないテキストがあります　保存しますか",
                                   u"保存されていない予定表があるため取り込めません"}));
  EXPECT_FALSE(base::fileExists(notePath(u"20240508.txt")));
  EXPECT_EQ(form->dailyPane.text(), u"書きかけ");
}

// The switch is matched without regard to case, needs a space after it and a file name after that.
// The export then runs on a folder with one monthly note.
TEST(CalendarExportCommandLine, NamesItsFileAndWritesTheBook) {
  EXPECT_EQ(calendarExportFile(u"/ics C:\\予定.ics"), u"C:\\予定.ics");
  EXPECT_EQ(calendarExportFile(u"/ICS \"C:\\My Files\\予定.ics\""), u"C:\\My Files\\予定.ics");
  EXPECT_FALSE(calendarExportFile(u"/p"));
  EXPECT_FALSE(calendarExportFile(u"/ics "));
  EXPECT_FALSE(calendarExportFile(u"/icsx a"));

  reminders::testing::TestFolder folder;
  ASSERT_TRUE(base::writeText(folder.holder + u"15.txt", u"支払い\r\n"));
  platform::FixedClock clock({makeDate(2024, 5, 7), 9, 0, 0});
  JapanUtcClock utc(clock);
  EXPECT_EQ(exportFromCommandLine(folder.app, folder.app + u"out.ics", clock, utc), 0);
  const std::string book = *base::readBytes(folder.app + u"out.ics");
  // The note for the 15th first falls due on 15 May, counted from 7 May.
  EXPECT_NE(book.find("DTSTART;VALUE=DATE:20240515\r\n"), std::string::npos);
  // The folder of the target does not exist, so the write fails and the exit code is 1.
  EXPECT_EQ(exportFromCommandLine(folder.app, folder.app + u"missing/out.ics", clock, utc), 1);
}

}  // namespace
}  // namespace app::ical
