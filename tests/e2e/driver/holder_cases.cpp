// Holders and anniversaries in the main window: a holder made from the File
// menu (an unsafe name refused first), switched to by the holder list and
// given a note with F2; a birthday of birthday.dat at the top of the notices
// box on its day, and one added in the window "お誕生日設定".
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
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

// The holder window's controls by their index in the form.
enum HolderControl : int { kNameLabel, kName, kOk, kCancel };

// The anniversary window's controls by their index in the form.
enum AnniversaryControl : int {
  // The order is the order in the form, with each label just before its field. The values 0 to 9
  // are used as control indexes, so a control added to the form has to be added here at the same
  // place.
  kPersonLabel,
  kPerson,
  kHonorificLabel,
  kHonorific,
  kDateLabel,
  kDate,
  kCommentLabel,
  kComment,
  kListLabel,
  kList,
};

// Polls, because the focus moves some time after the key or click that causes it; false means it
// never arrived in the time waitUntil allows.
bool focusIs(const ProgramWindow& window, int control) {
  return waitUntil([&] { return window.focusedControl() == control; });
}

// Runs the holder's life in one session, since each step needs the one before: a refused name, a
// good name, the switch by the list, and a note saved under the new holder.
void holderCreatedSwitchedAndSavedInto(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 10});  // the holder list switched on
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(focusIs(main, dayleaf::kCalendar), "the calendar has the focus at start");
  expect(main.isVisible(dayleaf::kHolderList), "the holder list shows");

  require(main.chooseMenu({u"ファイル(&F)", u"ホルダの作成(&n)"}),
          "menu item ファイル > ホルダの作成 exists");
  // The window appears some time after the menu item is chosen, so it is waited for. The require
  // below stops the case before an empty optional is used.
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(dayleaf, L"ホルダ名");
  require(window.has_value(), "the holder window \"ホルダ名\" shows");
  require(focusIs(*window, kName), "the name box has the focus");

  // A name that would leave the program folder is refused.
  window->type(u"..\\outside");
  // Enter in the name box acts as OK, so the name is submitted without moving to the button.
  window->press({VK_RETURN});
  const std::optional<ShownMessageBox> refusal = answerMessageBox(dayleaf);  // with Enter
  expect(refusal && refusal->text == u"ホルダが作成できません",
         "the box says ホルダが作成できません: " + describe(refusal));
  // From the program folder "..\outside" leads to a sibling of that folder, so the check looks in
  // its parent.
  expect(!fs::exists(folder.parent_path() / L"outside"), "nothing is made outside the program");
  expect(!fs::exists(folder / L"holder.dat"), "holder.dat is not written");

  require(focusIs(*window, kName), "the name box has the focus again");
  // End and then Shift+Home select the whole refused name, so the typed text replaces it. Without
  // this the new name would be added to "..\outside".
  window->press({VK_END});
  window->press(withShift(VK_HOME));
  window->type(u"仕事");
  window->press({VK_RETURN});
  expect(waitUntil([&] { return !window->exists(); }), "OK closes the holder window");
  expect(fs::is_directory(folder / L"仕事"), "the holder's folder is made");
  // The whole file is compared byte by byte: a name in another encoding, a trace of the refused
  // name or a missing file (an empty optional equals no string) fails here.
  expect(readFile(folder / L"holder.dat") == std::string("\x8E\x64\x8E\x96\r\n"),
         "holder.dat holds the name in the code page with CR LF");

  main.press({VK_TAB});
  require(focusIs(main, dayleaf::kHolderList), "Tab goes to the holder list");
  // The speech log holds a line break as the two characters "\n", hence the doubled backslash. The
  // list starts on the default holder, yorozu.
  expect(waitUntil([] { return wasSaid("ホルダの選択\\nyorozu"); }),
         "the list says ホルダの選択, yorozu");
  // Down moves from yorozu to the next entry, the new holder, and Tab then leaves the list with
  // that choice made.
  main.press({VK_DOWN});
  main.press({VK_TAB});
  require(focusIs(main, dayleaf::kDaily), "Tab goes to the daily pane");
  main.type(u"会議 10時");
  main.press({VK_F2});
  expect(waitUntil([] { return wasSaid("予定表ファイルを保存しました"); }),
         "F2 says 予定表ファイルを保存しました");
  const std::wstring note = dailyNoteName(today());
  // The typed text has no line break, yet the file ends with CR LF: saving completes the last
  // line.
  expect(readFile(folder / L"仕事" / note) == std::string("\x89\xEF\x8B\x63 10\x8E\x9E\r\n"),
         "the note is saved in the holder's folder");
  // Shows that the switch took effect: a save still going to the default holder would leave the
  // note here.
  expect(!fs::exists(folder / L"yorozu" / note), "and not in yorozu");
  dayleaf::closeByMenu(main, dayleaf);
}

// "yyyy/mm/dd" and "yyyymmdd" of the date `years` years before today.
std::string yearsAgo(int years, bool slashed) {
  const year_month_day t = today();
  char text[16];
  // For 44 years before 2024-05-07 this gives "1980/05/07" when slashed, else "19800507". Month
  // and day are padded with zeros, so the length is fixed and fits the buffer.
  std::snprintf(text, sizeof text, slashed ? "%04d/%02u/%02u" : "%04d%02u%02u",
                static_cast<int>(t.year()) - years, static_cast<unsigned>(t.month()),
                static_cast<unsigned>(t.day()));
  return text;
}

// The data files are written before the start, so the first notices box already shows them. Then a
// second birthday is registered in the running program and must appear without a restart.
void birthdayAtTheTopOfTheNoticesBox(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 6, 7, 11});  // notices and anniversaries switched on
  // A daily notice due today, for tomorrow's note: below the birthdays.
  const year_month_day tomorrow = daysAfter(today(), 1);
  // One line of five fields: the day of the notice, the day it is about, the name of that day's
  // note, and both days in Japanese. On 2024-05-01 it begins "20240501,20240502,".
  writeAnsiFile(folder / L"yotei.dat",
                programText(compactDate(today()) + L"," + compactDate(tomorrow) + L"," +
                            dailyNoteName(tomorrow) + L",") +
                    japaneseDate(today()) + u"," + japaneseDate(tomorrow) + u"\r\n");
  writeAnsiFile(folder / L"yorozu" / dailyNoteName(tomorrow), u"会議\r\n");
  // The expected notice is a heading with both dates, the line 明日は, and then the text of
  // tomorrow's note.
  const std::u16string notice = japaneseDate(tomorrow) + u"の予定を" + japaneseDate(today()) +
                                u"にお知らせ\r\n明日は\r\n会議\r\n";
  {
    // Binary mode keeps the CR LF as written; text mode on Windows would put a second CR before
    // the LF. The block closes the file before the program starts.
    std::ofstream file(folder / L"yorozu" / L"birthday.dat", std::ios::binary);
    // 田中,さん,<44 years ago>,歳のお誕生日です
    file << "\x93\x63\x92\x86,\x82\xB3\x82\xF1," << yearsAgo(44, true)
         << ",\x8D\xCE\x82\xCC\x82\xA8\x92\x61\x90\xB6\x93\xFA\x82\xC5\x82\xB7\r\n";
    // A stream that failed to open or to write stays in its failed state, so this one test covers
    // the whole writing.
    require(static_cast<bool>(file.flush()), "birthday.dat is written");
  }
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(focusIs(main, dayleaf::kCalendar), "the calendar has the focus at start");
  expect(waitUntil([&] {
           return main.text(dayleaf::kNotices) == u"田中さん44歳のお誕生日です\r\n" + notice;
         }),
         "the notices box shows 田中さん44歳のお誕生日です, then the notice");
  expect(main.isVisible(dayleaf::kNotices), "the notices box shows");
  // The first spoken text is the reading of today. Only its end is compared, as the words before
  // it are not this case's concern, and the empty check must come first because front() needs an
  // element.
  expect(waitUntil([&] {
           const auto said = spokenTexts();
           return !said.empty() &&
                  said.front().ends_with(spokenForm(u"田中さん44歳のお誕生日です\r\n" + notice));
         }),
         "today's reading ends with the birthday and the notice");

  main.press(withShift(VK_F3));
  std::optional<ProgramWindow> window = ProgramWindow::waitFor(dayleaf, L"お誕生日設定");
  require(window.has_value(), "Shift+F3 opens the window \"お誕生日設定\"");
  require(focusIs(*window, kPerson), "the name box has the focus");
  window->type(u"鈴木");
  window->press({VK_TAB});
  require(focusIs(*window, kHonorific), "Tab goes to the honorific box");
  // Nothing follows the "\n" because the box is still empty: the label is spoken, then no text.
  expect(waitUntil([] { return wasSaid("敬称の入力または選択\\n"); }),
         "the honorific box says 敬称の入力または選択");
  window->type(u"様");
  window->press({VK_TAB});
  require(focusIs(*window, kDate), "Tab goes to the date box");
  // Typed without slashes here but expected with slashes in birthday.dat below, so the conversion
  // by the program is checked too. The digits are ASCII, so copying them char by char into UTF-16
  // is exact.
  const std::string date = yearsAgo(20, false);
  window->type(std::u16string(date.begin(), date.end()));
  window->press({VK_F4});
  expect(waitUntil([] { return wasSaid("登録しました"); }), "F4 says 登録しました");
  expect(focusIs(*window, kPerson), "the name box has the focus again");
  expect(window->text(kDate).empty(), "the date box is emptied");

  require(window->chooseMenu({u"ファイル(&F)", u"予定表に戻る(&X)"}),
          "menu item ファイル > 予定表に戻る exists");
  expect(waitUntil([&] { return !window->exists(); }), "予定表に戻る closes the window");
  // The comment box was left empty, so nothing follows the age in 鈴木様20. The new birthday comes
  // after the one already in the file and before the notice.
  expect(waitUntil([&] {
           return main.text(dayleaf::kNotices) ==
                  u"田中さん44歳のお誕生日です\r\n鈴木様20\r\n" + notice;
         }),
         "the notices box shows the new birthday too, above the notice");
  // Only the end is compared, as the line is added after the existing one. Its last field, the
  // comment, is empty, hence the comma right before CR LF.
  const std::optional<std::string> saved = readFile(folder / L"yorozu" / L"birthday.dat");
  expect(saved && saved->ends_with("\x97\xE9\x96\xD8,\x97\x6C," + yearsAgo(20, true) + ",\r\n"),
         "birthday.dat gets the new line");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"holder_created_switched_and_saved_into", holderCreatedSwitchedAndSavedInto},
    {"birthday_at_the_top_of_the_notices_box", birthdayAtTheTopOfTheNoticesBox},
};

}  // namespace

// The span points into kCases, which lives as long as the program, so callers may keep it.
std::span<const Case> holderCases() {
  return kCases;
}

}  // namespace e2e
