// Notices: a daily notice registered in the notice editor (Shift+F4) is
// heard on its notice date; notices of every kind written by hand show in
// the notices box and are read after the day's notes; the editor registers,
// lists and deletes notices of every kind by keyboard.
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
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;
using Lines = std::vector<std::u16string>;

// Counts log entries equal to the whole text. It serves where the same message is spoken
// repeatedly and wasSaid would already be true from an earlier time.
size_t timesSaid(const std::string& text) {
  const auto said = spokenTexts();
  return static_cast<size_t>(std::count(said.begin(), said.end(), text));
}

// Looks at the last log entry alone, so it holds only until something else is spoken.
bool lastReadingIs(const std::u16string& text) {
  const auto said = spokenTexts();
  return !said.empty() && said.back() == spokenForm(text);
}

// A list file's lines as the program wrote them (code page 932, CR LF).
Lines listFile(const fs::path& path) {
  // A missing file and an empty one both give an empty list.
  const auto bytes = readFile(path);
  if (!bytes) return {};
  // The first call has no output buffer and just returns the length needed in UTF-16 units; the
  // second one fills the string.
  const int size =
      MultiByteToWideChar(932, 0, bytes->data(), static_cast<int>(bytes->size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(932, 0, bytes->data(), static_cast<int>(bytes->size()), text.data(), size);
  Lines lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find(L"\r\n", start);
    // Text after the last CR LF is dropped, so "a\r\nb" gives one line. A comparison with the
    // result thus also demands that the last line is closed.
    if (end == std::wstring::npos) break;
    lines.push_back(programText(text.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

// Returns with the focus in the kind list and the daily kind 予定表 selected. The callers count their
// Tab presses from there.
ProgramWindow openNoticeEditor(ProgramWindow& main, const Process& dayleaf) {
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus");
  main.press(withShift(VK_F4));
  std::optional<ProgramWindow> editor =
      ProgramWindow::waitFor(dayleaf, dayleaf::kNoticeEditorCaption);
  require(editor.has_value(), "Shift+F4 opens お知らせ日付の設定と編集");
  require(waitUntil([&] { return editor->focusedControl() == dayleaf::kKindList; }),
          "the kind list has the focus");
  expect(waitUntil([] { return wasSaid("予定種類の選択\\n予定表"); }),
         "the kind list says 予定種類の選択 and 予定表");
  return *editor;
}

// Moves the main window's calendar by the date prompt (Enter, the date, Enter).
void moveByDatePrompt(ProgramWindow& main, const Process& dayleaf, const std::wstring& date) {
  // Enter opens the prompt from the calendar, so the calendar must have the focus when this is
  // called.
  main.press({VK_RETURN});
  std::optional<ProgramWindow> prompt = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(prompt.has_value(), "Enter opens the date prompt");
  prompt->type(programText(date));
  prompt->press({VK_RETURN});
  // Until the prompt is gone, the next keys could still land in it instead of the main window.
  require(waitUntil([&] { return !prompt->exists(); }), "the date prompt closes");
}

// Registers a notice for a note five days ahead with a lead of 3 days, then moves the main window
// to the day 5 - 3 = 2 days from now and expects it to be shown and read there.
void noticeRegisteredWithF4IsHeardOnItsDate(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 7});  // notices on, with the defaults
  const year_month_day target = daysAfter(today(), 5);
  const year_month_day noticeDay = daysAfter(today(), 2);  // 3 days before
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow editor = openNoticeEditor(main, dayleaf);

  editor.press({VK_TAB});  // the calendar, on tomorrow
  // The calendar starts on tomorrow, so four steps to the right reach today + 5, the target.
  for (int i = 0; i < 4; ++i) editor.press({VK_RIGHT});
  expect(waitUntil(
             [&] { return editor.text(dayleaf::kDateEntry) == programText(compactDate(target)); }),
         "the calendar keys write the date entry");
  editor.press({VK_TAB});  // the date entry
  editor.press({VK_TAB});  // the days
  editor.type(u"3");
  editor.press({VK_TAB});  // the content
  editor.type(u"花火大会");
  // F2 saves the note itself and F4 the notice that points to it. Both are needed, since the main
  // window later shows the note's text within the notice.
  editor.press({VK_F2});
  expect(waitUntil([] { return wasSaid("保存しました"); }), "F2 saves the note");
  editor.press({VK_F4});
  expect(waitUntil([] { return wasSaid("お知らせリストを保存しました"); }),
         "F4 registers the notice");
  expect(
      editor.listItems(dayleaf::kNoticeList) == Lines{u"1 " + japaneseDate(target) + u"の予定表を" +
                                                      japaneseDate(noticeDay) + u"にお知らせ"},
      "the registered notice is listed");
  // The fields are the notice date, the note's date, the note's file name and both dates in words.
  // With 1 March 2030 as today the line is 20300303,20300306,20300306.txt,2030年3月3日,2030年3月6日.
  expect(listFile(folder / L"yotei.dat") ==
             Lines{programText(compactDate(noticeDay) + L"," + compactDate(target) + L"," +
                               compactDate(target) + L".txt,") +
                   japaneseDate(noticeDay) + u"," + japaneseDate(target)},
         "yotei.dat holds the notice");
  editor.press({VK_ESCAPE});
  require(waitUntil([&] { return !editor.exists(); }), "Esc closes the notice editor");

  moveByDatePrompt(main, dayleaf, compactDate(noticeDay));
  // A notice takes three lines: what is announced and when, how far off it is, and the text of the
  // note.
  const std::u16string notices = japaneseDate(target) + u"の予定を" + japaneseDate(noticeDay) +
                                 u"にお知らせ\r\n3日後は\r\n花火大会\r\n";
  expect(waitUntil([&] { return main.text(dayleaf::kNotices) == notices; }),
         "the notices box shows the notice on its date");
  // The reading starts with the date and the day's own notes, so only its end is compared.
  expect(waitUntil([&] {
           const auto said = spokenTexts();
           return !said.empty() && said.back().ends_with(spokenForm(notices));
         }),
         "the date's reading ends with the notice");
  dayleaf::closeByMenu(main, dayleaf);
}

// The notice editor changes the note and the notices of the date the main
// window shows: both are there as soon as the editor closes.
void noticeEditorChangesShowWhenItCloses(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 7});
  const year_month_day shown = daysAfter(today(), 2);
  const year_month_day target = daysAfter(today(), 4);  // 2 days after the shown date
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus");
  moveByDatePrompt(main, dayleaf, compactDate(shown));
  ProgramWindow editor = openNoticeEditor(main, dayleaf);

  editor.press({VK_TAB});  // the calendar, on tomorrow
  // From tomorrow, three steps reach today + 4, the target.
  for (int i = 0; i < 3; ++i) editor.press({VK_RIGHT});
  editor.press({VK_TAB});
  editor.press({VK_TAB});  // the days
  editor.type(u"2");
  editor.press({VK_TAB});
  editor.type(u"準備");
  editor.press({VK_F2});
  editor.press({VK_F4});
  expect(waitUntil([] { return wasSaid("お知らせリストを保存しました"); }),
         "F4 registers the notice");
  // From the content box the way back passes the days and the date entry, so the third Shift+Tab
  // lands on the calendar.
  for (int i = 0; i < 3; ++i) editor.press(withShift(VK_TAB));  // back to the calendar
  // Two days back from the target, today + 4, is today + 2, the date shown in the main window.
  editor.press({VK_LEFT});
  editor.press({VK_LEFT});  // the date the main window shows
  for (int i = 0; i < 3; ++i) editor.press({VK_TAB});
  require(waitUntil([&] { return editor.focusedControl() == dayleaf::kContentBox; }),
          "Tab reaches the content box");
  editor.type(u"買い物");
  editor.press({VK_F2});
  // The note for the target was already saved in this case, so the spoken message could stem from
  // that one. The file of the shown date proves the second save.
  expect(waitUntil([&] { return fs::exists(folder / L"yorozu" / dailyNoteName(shown)); }),
         "F2 saves the shown date's note");
  editor.press({VK_ESCAPE});
  require(waitUntil([&] { return !editor.exists(); }), "Esc closes the notice editor");

  // The notice is two days ahead, which is worded あさっては and not as a number of days.
  const std::u16string notices = japaneseDate(target) + u"の予定を" + japaneseDate(shown) +
                                 u"にお知らせ\r\nあさっては\r\n準備\r\n";
  // The main window has stayed on this date all along, so the new text can come only from a reload
  // and not from a move to another date.
  expect(waitUntil([&] { return main.text(dayleaf::kDaily) == u"買い物\r\n"; }),
         "the daily pane shows the note saved in the editor");
  expect(waitUntil([&] { return main.text(dayleaf::kNotices) == notices; }),
         "the notices box shows the notice registered in the editor");
  expect(waitUntil([&] {
           const auto said = spokenTexts();
           // After the note's own line break come five more before the notices begin; the
           // comparison depends on that exact number.
           return !said.empty() &&
                  said.back().ends_with(spokenForm(u"買い物\r\n\r\n\r\n\r\n\r\n\r\n" + notices));
         }),
         "the calendar reads the date again with the note and the notice");
  dayleaf::closeByMenu(main, dayleaf);
}

// The five list files use different fields for their dates, and the entries are chosen so that all
// of them fall due on the same Friday.
void noticesWrittenByHandAreReadOnTheirDate(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 7});
  // Friday 1 March 2030 and a notice of every kind due on it.
  writeAnsiFile(folder / L"yotei.dat",
                u"20300301,20300304,20300304.txt,2030年3月1日,2030年3月4日\r\n");
  // A yearly line starts with the lead in days and then month and day: 3 March less 2 days is 1
  // March. The last two fields repeat both in words.
  writeAnsiFile(folder / L"year.dat", u"2,0303,0303.txt,2日前,3月3日\r\n");
  // The list starts with an empty line, which must not keep the entry after it from being read.
  // The 8th less 7 days is the 1st.
  writeAnsiFile(folder / L"month.dat", u"\r\n7,08,08.txt,7日前,8日\r\n");
  // Weekdays are numbered from Sunday as 1, so 6 is the Friday of the notice and 1 the Sunday of
  // the note, two days later.
  writeAnsiFile(folder / L"week.dat", u"6,1,sunday.txt,金曜日,日曜日\r\n");
  // 21 stands for the second week and weekday 1, the second Sunday. In March 2030 that is the
  // 10th, and 9 days before it is the 1st. The line has no closing line break and must still be
  // read.
  writeAnsiFile(folder / L"shukan.dat", u"9,21,k2 1.txt,9日前,第2日曜日");
  const fs::path notes = folder / L"yorozu";
  // The notes lie in yorozu under the file names given in the list lines. The first one belongs to
  // the shown day itself and has no notice.
  writeAnsiFile(notes / L"20300301.txt", u"出張\r\n");
  writeAnsiFile(notes / L"20300304.txt", u"歯医者\r\n");
  writeAnsiFile(notes / L"0303.txt", u"ひな祭り\r\n");
  writeAnsiFile(notes / L"08.txt", u"家賃\r\n");
  writeAnsiFile(notes / L"sunday.txt", u"ゴミ出し\r\n");
  writeAnsiFile(notes / L"k2 1.txt", u"町内会\r\n");

  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus");
  moveByDatePrompt(main, dayleaf, L"20300301");
  // The order is daily, yearly, monthly, weekly, then week of the month. The distance reads あさっては
  // for 2 days and １週間後は for 7, while 3 and 9 days are given as numbers.
  const std::u16string notices =
      u"2030年3月4日の予定を2030年3月1日にお知らせ\r\n3日後は\r\n歯医者\r\n"
      u"3月3日の年別を2日前にお知らせ\r\nあさっては\r\nひな祭り\r\n"
      u"8日の月別を7日前にお知らせ\r\n１週間後は\r\n家賃\r\n"
      u"日曜日の週別を金曜日にお知らせ\r\nあさっては\r\nゴミ出し\r\n"
      u"第2日曜日の週間別を9日前にお知らせ\r\n9日後は\r\n町内会\r\n";
  expect(waitUntil([&] { return main.text(dayleaf::kNotices) == notices; }),
         "the notices box shows every kind in order");
  expect(main.isVisible(dayleaf::kNotices), "the notices box is shown");
  expect(waitUntil([&] {
           return lastReadingIs(u"2030年 3月 1日 金曜日\r\n出張\r\n\r\n\r\n\r\n\r\n\r\n" + notices);
         }),
         "the date is read with its notes, then the notices");

  // 2 March is a Saturday, and none of the five notices falls due on it, so the box must become
  // empty and hide.
  main.press({VK_RIGHT});
  expect(waitUntil([&] { return main.text(dayleaf::kNotices).empty(); }),
         "the next day has no notices");
  expect(!main.isVisible(dayleaf::kNotices), "the empty notices box is hidden");
  dayleaf::closeByMenu(main, dayleaf);
}

// What registering the notice of each kind leaves in its list and its file.
struct KindStep {
  const wchar_t* file;
  bool dated;            // daily and yearly: calendar and date entry
  std::u16string entry;  // in the registered-notice list
  std::u16string line;   // in the list file
  const char* deleted;   // said when it is deleted
};

// Works through the kinds twice in a single editor session: downwards to register one notice each,
// then upwards to delete them. The second pass can start where the first one ended, on the last
// kind.
void noticeEditorRegistersListsAndDeletesEveryKind(const fs::path& folder) {
  // The calendar keeps its date from the daily kind to the yearly one. It starts on tomorrow and
  // each of the two takes one step right, which gives today + 2 and then today + 3.
  const year_month_day daily = daysAfter(today(), 2);
  const year_month_day yearly = daysAfter(today(), 3);
  const std::wstring mmdd = compactDate(yearly).substr(4);
  // Cuts off the year: 2030年3月4日 becomes 3月4日, as a yearly notice has none.
  const std::u16string monthDay = japaneseDate(yearly).substr(japaneseDate(yearly).find(u'年') + 1);
  // With a lead of 3 days the daily notice date is today + 2 - 3, that is yesterday; it must be
  // registered and listed all the same. The last three kinds use the fifth entry of their list:
  // the 5th of the month, Thursday, and the first Thursday. Thursday less 3 days is Monday, hence
  // 2 and 5 in the weekly line.
  const KindStep steps[] = {
      {L"yotei.dat", true,
       u"1 " + japaneseDate(daily) + u"の予定表を" + japaneseDate(daysAfter(today(), -1)) +
           u"にお知らせ",
       programText(compactDate(daysAfter(today(), -1)) + L"," + compactDate(daily) + L"," +
                   compactDate(daily) + L".txt,") +
           japaneseDate(daysAfter(today(), -1)) + u"," + japaneseDate(daily),
       "予定表のお知らせリストを削除しました"},
      {L"year.dat", true, u"1 " + monthDay + u"の年別を3日前にお知らせ",
       u"3," + programText(mmdd) + u"," + programText(mmdd) + u".txt,3日前," + monthDay,
       "年別のお知らせリストを削除しました"},
      {L"month.dat", false, u"1 5日の月別を3日前にお知らせ", u"3,05,05.txt,3日前,5日",
       "月別のお知らせリストを削除しました"},
      {L"week.dat", false, u"1 木曜日の週別を月曜日にお知らせ", u"2,5,Thursday.txt,月曜日,木曜日",
       "週別のお知らせリストを削除しました"},
      {L"shukan.dat", false, u"1 第1木曜日の週間別を3日前にお知らせ",
       u"3,15,k1 5.txt,3日前,第1木曜日", "週別のお知らせリストを削除しました"},
  };
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow editor = openNoticeEditor(main, dayleaf);
  // Tab stops from the kind list to the registered-notice list.
  auto stopsToList = [](const KindStep& s) { return s.dated ? 5 : 4; };

  bool first = true;
  for (const KindStep& s : steps) {
    if (!first) editor.press({VK_DOWN});  // the next kind
    editor.press({VK_TAB});
    if (s.dated) {
      editor.press({VK_RIGHT});  // one day later in the calendar
      editor.press({VK_TAB});
    } else {
      editor.press({VK_NEXT});  // Page Down: the fifth entry
    }
    editor.press({VK_TAB});  // the days, kept from one kind to the next
    if (first) editor.type(u"3");
    editor.press({VK_TAB});
    editor.type(u"メモ");
    // The note saved first: the next kind would otherwise ask about it.
    const size_t notesSaved = timesSaid("保存しました");
    // The message is the same for every kind, so the count must rise above its earlier value;
    // wasSaid would be true at once from the second kind on.
    editor.press({VK_F2});
    expect(waitUntil([&] { return timesSaid("保存しました") > notesSaved; }), "F2 saves the note");
    const size_t saved = timesSaid("お知らせリストを保存しました");
    editor.press({VK_F4});
    // Exactly one more, so a notice registered twice by one key press would fail too.
    expect(waitUntil([&] { return timesSaid("お知らせリストを保存しました") == saved + 1; }),
           "F4 registers the notice");
    // The file must hold this one line and nothing else, which also shows that the notice went to
    // the file of its own kind.
    expect(listFile(folder / s.file) == Lines{s.line}, "the list file holds the notice");
    editor.press({VK_TAB});
    expect(editor.listItems(dayleaf::kNoticeList) == Lines{s.entry}, "the notice is listed");
    // Dated kinds have the calendar, date entry, days and content before the notice list, five
    // stops from the kind list. The others have one list in place of calendar and date entry, so
    // four.
    for (int i = 0; i < stopsToList(s); ++i) editor.press(withShift(VK_TAB));
    require(waitUntil([&] { return editor.focusedControl() == dayleaf::kKindList; }),
            "Shift+Tab returns to the kind list");
    first = false;
  }

  // Reverse order matches the Up key at the end of the loop, which moves the kind list to the step
  // before.
  for (auto s = std::rbegin(steps); s != std::rend(steps); ++s) {
    for (int i = 0; i < stopsToList(*s); ++i) editor.press({VK_TAB});
    require(waitUntil([&] { return editor.focusedControl() == dayleaf::kNoticeList; }),
            "Tab reaches the registered-notice list");
    // Home goes to the first entry, the one that Ctrl+L is to delete.
    editor.press({VK_HOME});
    // The last two kinds share one message when deleted. Counting from here tells them apart: the
    // first deletion brings the count to 1, and the weekly one has to bring it to 2.
    const size_t deleted = timesSaid(s->deleted);
    editor.press(withCtrl('L'));
    expect(waitUntil([&] { return timesSaid(s->deleted) == deleted + 1; }),
           std::string("Ctrl+L says ") + s->deleted);
    // Deleting the only notice must remove the file itself, not leave an empty one, so the check
    // is for existence and not for content.
    expect(waitUntil([&] { return !fs::exists(folder / s->file); }),
           "the list file goes with its last notice");
    expect(editor.listItems(dayleaf::kNoticeList).empty(), "the list is empty");
    // The kind list needs the focus before Up can change the kind.
    for (int i = 0; i < stopsToList(*s); ++i) editor.press(withShift(VK_TAB));
    editor.press({VK_UP});  // the previous kind
  }
  editor.press({VK_ESCAPE});
  require(waitUntil([&] { return !editor.exists(); }), "Esc closes the notice editor");
  dayleaf::closeByMenu(main, dayleaf);
}

// As in the other groups, a name here selects the case on the command line and names its folder,
// so it has to be unique among all groups: the driver runs the first match.
constexpr Case kCases[] = {
    {"notice_registered_with_f4_is_heard_on_its_date", noticeRegisteredWithF4IsHeardOnItsDate},
    {"notice_editor_changes_show_when_it_closes", noticeEditorChangesShowWhenItCloses},
    {"notices_written_by_hand_are_read_on_their_date", noticesWrittenByHandAreReadOnTheirDate},
    {"notice_editor_handles_every_kind", noticeEditorRegistersListsAndDeletesEveryKind},
};

}  // namespace

std::span<const Case> noticeCases() {
  return kCases;
}

}  // namespace e2e
