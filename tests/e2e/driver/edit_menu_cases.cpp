// The Edit menu on the pane that had the focus last: select all and convert,
// the character count, the time window (closed with Enter and with Esc), the
// line position, the jump to a line, the date line, copy, paste and undo; and
// the external editor, which gets the pane's text in a temporary file while
// the main window waits disabled, and gives it back.
#include <windows.h>

#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dates.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Tab from the calendar until the pane has the focus.
void focusPane(ProgramWindow& main, int pane) {
  // The Tabs are counted from the calendar, so the walk begins only when the focus is there. At
  // most four are sent, and a pane not reached by then stops the case.
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus at start");
  for (int tabs = 0; tabs < 4 && main.focusedControl() != pane; ++tabs) main.press({VK_TAB});
  require(waitUntil([&] { return main.focusedControl() == pane; }), "Tab reaches the pane");
}

// Works on one growing text in the yearly pane, so each step depends on the ones before it: "ABC",
// then a time twice, then the date line in front, then the whole doubled and undone.
void editMenuWorksOnTheLastFocusedPane(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  focusPane(main, dayleaf::kYearly);
  main.type(u"abc");

  main.press(withCtrl('A'));
  require(main.chooseMenu({u"編集(&E)", u"指定文字変換(&f)", u"大文字に変換(&u)"}),
          "the menu has 大文字に変換");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == u"ABC"; }),
         "the selection is converted to upper case");

  // End drops the selection and puts the caret after "ABC", where the times are to be inserted.
  main.press({VK_END});
  main.press(withCtrl('Y'));
  expect(waitUntil([] { return wasSaid("3文字"); }), "Ctrl+Y says 3文字");

  require(main.chooseMenu({u"編集(&E)", u"時間の挿入(&t)"}), "the menu has 時間の挿入");
  std::optional<ProgramWindow> times = ProgramWindow::waitFor(dayleaf, L"予定時間");
  require(times.has_value(), "the time window 予定時間 shows");
  // Three Downs from the first entry reach the fourth, １時３０分.
  for (int i = 0; i < 3; ++i) times->press({VK_DOWN});
  times->press({VK_RETURN});
  expect(waitUntil([&] { return !times->exists(); }), "Enter closes 予定時間");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == u"ABC１時３０分"; }),
         "the fourth time is typed at the caret");
  require(main.chooseMenu({u"編集(&E)", u"時間の挿入(&t)"}), "the menu has 時間の挿入");
  times = ProgramWindow::waitFor(dayleaf, L"予定時間");
  require(times.has_value(), "the time window 予定時間 shows again");
  // Down moves the highlight off the entry taken before. If the old time is still typed after Esc,
  // it comes from the earlier choice and not from the highlighted line.
  times->press({VK_DOWN});
  times->press({VK_ESCAPE});
  expect(waitUntil([&] { return !times->exists(); }), "Esc closes 予定時間");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == u"ABC１時３０分１時３０分"; }),
         "closed without a choice, the time taken last is typed again");

  // "ABC" is 3 characters and １時３０分 is 5, so the text is 3 + 5 + 5 = 13 long and the caret behind
  // it stands at column 14.
  main.press({VK_F9});
  expect(waitUntil([] { return wasSaid("1の14"); }), "F9 says line 1, column 14");

  main.press(withCtrl('J'));
  std::optional<ProgramWindow> ask = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(ask.has_value(), "Ctrl+J asks for the line");
  ask->type(u"1");
  ask->press({VK_RETURN});
  // The caret was behind 13 characters before the jump, so a count of 0 proves that it moved to
  // the start of the line.
  main.press(withCtrl('P'));
  expect(waitUntil([] { return wasSaid("0文字"); }),
         "after the jump to line 1 no character is before the caret");

  require(main.chooseMenu({u"編集(&E)", u"日付の挿入(&D)"}), "the menu has 日付の挿入");
  const std::u16string date = japaneseDate(today());
  // Keeps the date up to and including 年, such as "2026年". Only this beginning and the old text at
  // the end are compared; what lies between is left open.
  const std::u16string year = date.substr(0, date.find(u'年') + 1);
  expect(waitUntil([&] {
           const std::u16string text = main.text(dayleaf::kYearly);
           return text.starts_with(year) && text.ends_with(u"ABC１時３０分１時３０分");
         }),
         "the date line is put at the caret");

  // Copy, paste and undo reach the pane as the keys Ctrl+C, Ctrl+V, Ctrl+Z.
  const std::u16string before = main.text(dayleaf::kYearly);
  main.press(withCtrl('A'));
  require(main.chooseMenu({u"編集(&E)", u"ｺﾋﾟｰ(&C)"}), "the menu has ｺﾋﾟｰ");
  // Ctrl+End drops the selection made for copying. With it still in place, the paste would replace
  // the text instead of doubling it.
  main.press(withCtrl(VK_END));
  require(main.chooseMenu({u"編集(&E)", u"貼り付け(&P)"}), "the menu has 貼り付け");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == before + before; }),
         "the copied text is pasted at the end");
  require(main.chooseMenu({u"編集(&E)", u"元に戻す(&U)"}), "the menu has 元に戻す");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == before; }), "undo takes it back");
  dayleaf::closeByMenu(main, dayleaf);
}

// EnumWindows hands its callback a single value, so the text to look for and the window found
// travel together in this struct.
struct CaptionSearch {
  std::wstring_view part;
  HWND found = nullptr;
};

// Returns TRUE to go on to the next window and FALSE to stop at the first match. Captions are
// compared up to 255 characters, and an empty `part` would match the first visible window.
BOOL CALLBACK matchCaptionPart(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<CaptionSearch*>(context);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  if (!IsWindowVisible(window) ||
      std::wstring_view(caption).find(search.part) == search.part.npos) {
    return TRUE;
  }
  search.found = window;
  return FALSE;
}

// The visible top-level window whose caption holds `part`.
HWND windowCaptioned(std::wstring_view part) {
  CaptionSearch search{part};
  // The return value is of no use here: it is FALSE also when the callback stops at a match.
  // `found` tells the outcome and stays null without one.
  EnumWindows(matchCaptionPart, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void externalEditorGetsThePaneAndGivesItBack(const fs::path& folder) {
  dayleaf::writeOptions(folder, {2, 3, 6});  // UseExternalEditor (3) with the defaults
  {
    // The inner block closes the file before the program starts and needs to read it.
    std::ofstream editor(folder / L"editname.dat", std::ios::binary);
    editor << "notepad\r\n";
    require(static_cast<bool>(editor.flush()), "editname.dat is written");
  }
  // `Process::start` passes no environment of its own, so the program inherits this process's TEMP
  // and both mean the same file.
  const fs::path temporary = environmentPath(L"TEMP") / L"yotei.tmp";
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  focusPane(main, dayleaf::kDaily);
  main.type(u"abc");

  main.press(withCtrl('E'));
  HWND editor = nullptr;
  // Notepad shows the file name in its caption, which is how its window is found; the handle is
  // kept for closing it later.
  require(waitUntil([&] { return (editor = windowCaptioned(L"yotei")) != nullptr; }),
          "Notepad opens yotei.tmp");
  expect(!IsWindowEnabled(main.handle()), "the main window is disabled while the editor runs");
  expect(main.text(dayleaf::kDaily).empty(), "the pane is emptied meanwhile");
  expect(readFile(temporary) == std::string("abc\r\n"), "the editor gets the pane's text");
  {
    // Stands in for an edit made in Notepad. Its own text stays unmodified, so it closes without
    // asking to save, and the block ends first so that the new bytes are on disk by then.
    std::ofstream edited(temporary, std::ios::binary);
    edited << "xyz\r\n";
  }
  // Posted rather than sent, so the case does not block until Notepad has handled the message.
  PostMessageW(editor, WM_CLOSE, 0, 0);
  expect(waitUntil([&] { return IsWindowEnabled(main.handle()) != FALSE; }),
         "the main window is enabled again when the editor ends");
  expect(waitUntil([&] { return main.text(dayleaf::kDaily) == u"xyz\r\n"; }),
         "the pane gets the edited text");
  expect(!fs::exists(temporary), "the temporary file is deleted");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"edit_menu_works_on_the_last_focused_pane", editMenuWorksOnTheLastFocusedPane},
    {"external_editor_gets_the_pane_and_gives_it_back", externalEditorGetsThePaneAndGivesItBack},
};

}  // namespace

std::span<const Case> editMenuCases() {
  return kCases;
}

}  // namespace e2e
