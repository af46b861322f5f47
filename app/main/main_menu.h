// The main window's menu bar: every caption and shortcut, each item a named
// member, so that a wrong name does not compile. A window wires its item as
//   form.menu.calculator.onClick = [&] { ... };
#pragma once

#include "app/kit/text_edit_menu.h"
#include "ui/menu.h"

namespace app::main {

struct MainMenu {
  // Builds the whole tree under `bar`, which owns the items.
  explicit MainMenu(ui::MenuItem& bar);

  // "ファイル(&F)"
  ui::MenuItem& fileMenu;
  ui::MenuItem& save;                  // F2
  ui::MenuItem& deleteSchedule;        // Ctrl+D
  ui::MenuItem& deleteDatedSchedules;  // Ctrl+L
  ui::MenuItem& insertFile;            // Ctrl+I
  ui::MenuItem& phrasesMenu;
  ui::MenuItem& newPhrase;
  ui::MenuItem& callPhrase;
  ui::MenuItem& backup;
  // iCalendar: the whole book to .ics files; the events of one into the notes.
  ui::MenuItem& exportCalendar;
  ui::MenuItem& importCalendar;
  ui::MenuItem& externalEdit;  // Ctrl+E
  ui::MenuItem& sendMail;      // F4
  ui::MenuItem& toCalendar;    // Ctrl+K
  ui::MenuItem& tagJump;       // Ctrl+T
  ui::MenuItem& newHolder;
  ui::MenuItem& renameHolder;
  ui::MenuItem& deleteHolder;
  ui::MenuItem& exit;

  // "編集(&E)": the standard items, then these
  kit::TextEditMenu edit;
  ui::MenuItem& countMenu;
  ui::MenuItem& countAll;      // Ctrl+Y
  ui::MenuItem& countToCaret;  // Ctrl+P
  ui::MenuItem& convertMenu;
  ui::MenuItem& toFullWidth;
  ui::MenuItem& toHiragana;
  ui::MenuItem& toKatakana;
  ui::MenuItem& toHalfWidth;
  ui::MenuItem& toLowerCase;
  ui::MenuItem& toUpperCase;
  ui::MenuItem& insertDate;
  ui::MenuItem& insertTime;

  // "検索(&S)"
  ui::MenuItem& searchMenu;
  ui::MenuItem& search;  // F3
  ui::MenuItem& searchNext;
  ui::MenuItem& searchPrevious;
  ui::MenuItem& jumpToLine;  // Ctrl+J

  // "オプション(&O)"
  ui::MenuItem& optionsMenu;
  ui::MenuItem& settingsMenu;
  ui::MenuItem& environmentSettings;  // Shift+F9
  ui::MenuItem& startTimeSetting;     // Shift+F6
  ui::MenuItem& readingTimeSetting;
  ui::MenuItem& alarmSettings;        // Shift+F5
  ui::MenuItem& noticeSettings;       // Shift+F4
  ui::MenuItem& anniversarySettings;  // Shift+F3
  ui::MenuItem& exitProgramSetting;
  ui::MenuItem& deleteDummyFiles;
  ui::MenuItem& makeShortcut;
  ui::MenuItem& calendarLore;  // F5
  ui::MenuItem& birthFlowers;  // Ctrl+F5
  ui::MenuItem& memo;          // Ctrl+M
  ui::MenuItem& accountBook;   // F7
  ui::MenuItem& postalFees;    // Ctrl+F9
  ui::MenuItem& calculator;    // Shift+F7
  ui::MenuItem& batteryCheck;  // Ctrl+F7
  ui::MenuItem& timeSync;      // F6
  ui::MenuItem& taskMenu;
  ui::MenuItem& showWindow;  // Ctrl+Shift+F8
  ui::MenuItem& stayInTray;  // Shift+F8
  ui::MenuItem& scriptMenu;
  ui::MenuItem& newScript;
  ui::MenuItem& runScript;
  ui::MenuItem& readLinePosition;     // F9
  ui::MenuItem& announcerOfTheMonth;  // hidden unless joshiana.dat exists

  // "ヘルプ(&H)"
  ui::MenuItem& helpMenu;
  ui::MenuItem& manual;  // F1
  ui::MenuItem& version;
  ui::MenuItem& homePage;
};

}  // namespace app::main
