/*
 * Builds the account book's menu bar in one go and keeps a reference to every fixed item, so that
 * the window can enable, check or connect items by member. Each top menu is added to the bar
 * first, and its items are then added to the menu that add returned. The places for the year files
 * are made in advance without captions, to be filled when a side's years are known. Weekday items
 * can also be reached by day number.
 */
#include "app/accounts/account_book_menu.h"

#include "base/text.h"
#include "ui/keys.h"

namespace app::accounts {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;

// Members are initialised in the order of their declaration in the class, whatever the order here.
// Each menu must therefore be declared before its items, because they call add on it.
AccountBookMenu::AccountBookMenu(ui::MenuItem& bar)
    : workMenu(bar.add(u"workMenu", u"操作(&f)")),
      newEntry(workMenu.add(u"newEntry", u"新しいデータの追加(&n)", plain(function(4)))),
      editEntry(workMenu.add(u"editEntry", u"現在データの編集(&e)", plain(function(5)))),
      save(workMenu.add(u"save", u"データの保存(&s)", plain(function(2)))),
      importFile(workMenu.add(u"importFile", u"データの取り込み(&p)")),
      importClipboard(workMenu.add(u"importClipboard", u"クリップボードデータの取り込み(&c)")),
      deleteRecord(workMenu.add(u"deleteRecord", u"データの削除(&d)", ctrl(letter('D')))),
      fromHistory(workMenu.add(u"fromHistory", u"履歴から入力(&h)", ctrl(letter('H')))),
      calendarDate(
          workMenu.add(u"calendarDate", u"カレンダーから日付の貼り付け(&k)", ctrl(letter('K')))),
      today(workMenu.add(u"today", u"今日の日付を貼り付け(&g)", ctrl(letter('G')))),
      dataSwitchMenu(workMenu.add(u"dataSwitchMenu", u"データの切り替え(&c)")),
      backToSchedule(workMenu.add(u"backToSchedule", u"予定表に戻る(&x)")),

      moveMenu(bar.add(u"moveMenu", u"データの移動(&m)")),
      next(moveMenu.add(u"next", u"次のデータへ移動(&n)")),
      previous(moveMenu.add(u"previous", u"前のデータへ移動(&b)")),
      first(moveMenu.add(u"first", u"最初のデータへ移動(&t)")),
      last(moveMenu.add(u"last", u"最後のデータへ(&e)")),
      jumpToNumber(
          moveMenu.add(u"jumpToNumber", u"指定番号のデータへジャンプ(&b)", ctrl(letter('J')))),

      searchMenu(bar.add(u"searchMenu", u"検索(&s)")),
      search(searchMenu.add(u"search", u"検索(&f)", ctrl(letter('F')))),
      searchNext(searchMenu.add(u"searchNext", u"次を検索(&h)")),
      searchPrevious(searchMenu.add(u"searchPrevious", u"前を検索(&n)")),

      totalsMenu(bar.add(u"totalsMenu", u"計算(&c)")),
      total(totalsMenu.add(u"total", u"全金額集計(&s)")),
      categoryTotals(totalsMenu.add(u"categoryTotals", u"カテゴリ集計(&k)")),
      monthlyTotals(totalsMenu.add(u"monthlyTotals", u"月別集計(&m)")),
      weekTotal(totalsMenu.add(u"weekTotal", u"今週の集計(&w)")),
      rangeTotal(totalsMenu.add(u"rangeTotal", u"日付の指定範囲の合計(&h)")),
      balance(totalsMenu.add(u"balance", u"全金額収支(&t)")),
      monthlyBalance(totalsMenu.add(u"monthlyBalance", u"月別収支(&p)")),
      weekBalance(totalsMenu.add(u"weekBalance", u"今週の収支(&k)")),

      settingsMenu(bar.add(u"settingsMenu", u"設定(&k)")),
      weekStartMenu(settingsMenu.add(u"weekStartMenu", u"起点の曜日(&k)")),
      sunday(weekStartMenu.add(u"sunday", u"日曜日(&s)")),
      monday(weekStartMenu.add(u"monday", u"月曜日(&m)")),
      tuesday(weekStartMenu.add(u"tuesday", u"火曜日(&t)")),
      wednesday(weekStartMenu.add(u"wednesday", u"水曜日(&w)")),
      thursday(weekStartMenu.add(u"thursday", u"木曜日(&h)")),
      friday(weekStartMenu.add(u"friday", u"金曜日(&f)")),
      saturday(weekStartMenu.add(u"saturday", u"土曜日(&a)")) {
  // Item names count from 1 and the array from 0, so "dataSet1" is dataSets[0]. The captions start
  // out empty.
  for (size_t n = 1; n <= kMaxDataSets; ++n) {
    dataSets[n - 1] = &dataSwitchMenu.add(u"dataSet" + base::toText(static_cast<int64_t>(n)), u"");
  }
}

// The day must be from 1 for Sunday to 7 for Saturday, the numbering default_week.dat uses. Day 2
// gives days[1], Monday. The order of the array carries this meaning.
ui::MenuItem& AccountBookMenu::weekday(int day) {
  ui::MenuItem* days[] = {&sunday, &monday, &tuesday, &wednesday, &thursday, &friday, &saturday};
  return *days[day - 1];
}

}  // namespace app::accounts
