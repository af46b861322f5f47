// The account book's menu bar: every caption and shortcut, each item a named
// member, so that a wrong name does not compile. The window wires its items
// as  menu.save.onClick = [this] { saveEntry(); };
#pragma once

#include <array>

#include "app/accounts/data_set_list.h"
#include "ui/menu.h"

namespace app::accounts {

struct AccountBookMenu {
  // Builds the whole tree under `bar`, which owns the items.
  explicit AccountBookMenu(ui::MenuItem& bar);

  // The week-start item of weekday `day`, 1 = Sunday.
  ui::MenuItem& weekday(int day);

  // "操作(&f)"
  ui::MenuItem& workMenu;
  ui::MenuItem& newEntry;   // F4
  ui::MenuItem& editEntry;  // F5
  ui::MenuItem& save;       // F2
  ui::MenuItem& importFile;
  ui::MenuItem& importClipboard;
  ui::MenuItem& deleteRecord;  // Ctrl+D
  ui::MenuItem& fromHistory;   // Ctrl+H
  ui::MenuItem& calendarDate;  // Ctrl+K
  ui::MenuItem& today;         // Ctrl+G
  ui::MenuItem& dataSwitchMenu;
  // dataSet1 … dataSet20: the shown side's years, captioned and shown by
  // the window.
  std::array<ui::MenuItem*, kMaxDataSets> dataSets{};
  ui::MenuItem& backToSchedule;

  // "データの移動(&m)"
  ui::MenuItem& moveMenu;
  ui::MenuItem& next;
  ui::MenuItem& previous;
  ui::MenuItem& first;
  ui::MenuItem& last;
  ui::MenuItem& jumpToNumber;  // Ctrl+J

  // "検索(&s)"
  ui::MenuItem& searchMenu;
  ui::MenuItem& search;  // Ctrl+F
  ui::MenuItem& searchNext;
  ui::MenuItem& searchPrevious;

  // "計算(&c)"
  ui::MenuItem& totalsMenu;
  ui::MenuItem& total;
  ui::MenuItem& categoryTotals;
  ui::MenuItem& monthlyTotals;
  ui::MenuItem& weekTotal;
  ui::MenuItem& rangeTotal;
  ui::MenuItem& balance;
  ui::MenuItem& monthlyBalance;
  ui::MenuItem& weekBalance;

  // "設定(&k)"
  ui::MenuItem& settingsMenu;
  ui::MenuItem& weekStartMenu;
  ui::MenuItem& sunday;
  ui::MenuItem& monday;
  ui::MenuItem& tuesday;
  ui::MenuItem& wednesday;
  ui::MenuItem& thursday;
  ui::MenuItem& friday;
  ui::MenuItem& saturday;
};

}  // namespace app::accounts
