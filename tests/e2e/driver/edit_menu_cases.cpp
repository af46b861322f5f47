// The Edit menu on the pane that had the focus last: select all and convert,
// the character count, the time window, the line position, the jump to a
// line; and the external editor, which gets the pane's text in a temporary
// file while the main window waits disabled, and gives it back.
#include <windows.h>

#include <fstream>
#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "schedule_data.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Tab from the calendar until the pane has the focus.
void focusPane(ProgramWindow& main, int pane) {
  require(waitUntil([&] { return main.focusedControl() == dayleaf::kCalendar; }),
          "the calendar has the focus at start");
  for (int tabs = 0; tabs < 4 && main.focusedControl() != pane; ++tabs) main.press({VK_TAB});
  require(waitUntil([&] { return main.focusedControl() == pane; }), "Tab reaches the pane");
}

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

  main.press({VK_END});
  main.press(withCtrl('Y'));
  expect(waitUntil([] { return wasSaid("3文字"); }), "Ctrl+Y says 3文字");

  require(main.chooseMenu({u"編集(&E)", u"時間の挿入(&t)"}), "the menu has 時間の挿入");
  std::optional<ProgramWindow> times = ProgramWindow::waitFor(dayleaf, L"予定時間");
  require(times.has_value(), "the time window 予定時間 shows");
  for (int i = 0; i < 3; ++i) times->press({VK_DOWN});
  times->press({VK_RETURN});
  expect(waitUntil([&] { return !times->exists(); }), "Enter closes 予定時間");
  expect(waitUntil([&] { return main.text(dayleaf::kYearly) == u"ABC１時３０分"; }),
         "the fourth time is typed at the caret");

  main.press({VK_F9});
  expect(waitUntil([] { return wasSaid("1の9"); }), "F9 says line 1, column 9");

  main.press(withCtrl('J'));
  std::optional<ProgramWindow> ask = ProgramWindow::waitFor(dayleaf, L"dayleaf");
  require(ask.has_value(), "Ctrl+J asks for the line");
  ask->type(u"1");
  ask->press({VK_RETURN});
  main.press(withCtrl('P'));
  expect(waitUntil([] { return wasSaid("0文字"); }),
         "after the jump to line 1 no character is before the caret");
  dayleaf::closeByMenu(main, dayleaf);
}

// The visible top-level window whose caption holds `part`.
HWND windowCaptioned(std::wstring_view part) {
  struct Search {
    std::wstring_view part;
    HWND found = nullptr;
  } search{part};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(context);
        wchar_t caption[256] = {};
        GetWindowTextW(window, caption, 256);
        if (!IsWindowVisible(window) || std::wstring_view(caption).find(s.part) == s.part.npos) {
          return TRUE;
        }
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void externalEditorGetsThePaneAndGivesItBack(const fs::path& folder) {
  writeOptions(folder, {2, 3, 6});  // UseExternalEditor (3) with the defaults
  {
    std::ofstream editor(folder / L"editname.dat", std::ios::binary);
    editor << "notepad\r\n";
    require(static_cast<bool>(editor.flush()), "editname.dat is written");
  }
  const fs::path temporary = environmentPath(L"TEMP") / L"yotei.tmp";
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  focusPane(main, dayleaf::kDaily);
  main.type(u"abc");

  main.press(withCtrl('E'));
  HWND editor = nullptr;
  require(waitUntil([&] { return (editor = windowCaptioned(L"yotei")) != nullptr; }),
          "Notepad opens yotei.tmp");
  expect(!IsWindowEnabled(main.handle()), "the main window is disabled while the editor runs");
  expect(main.text(dayleaf::kDaily).empty(), "the pane is emptied meanwhile");
  expect(readFile(temporary) == std::string("abc\r\n"), "the editor gets the pane's text");
  {
    std::ofstream edited(temporary, std::ios::binary);
    edited << "xyz\r\n";
  }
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
