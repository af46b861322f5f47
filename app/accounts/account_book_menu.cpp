// The account book's menus.
#include "app/accounts/account_book_form.h"
#include "base/text.h"

namespace app::accounts {

using ui::ctrl;
using ui::plain;
namespace key = ui::key;

namespace {

// The item, kept in `slot` so that the code reaches it without its name.
ui::MenuItem& hold(ui::MenuItem*& slot, ui::MenuItem& item) {
  slot = &item;
  return item;
}

}  // namespace

std::u16string AccountBookForm::dataSetItemName(size_t n) {
  return u"mnudataset" + base::toText(static_cast<int64_t>(n));
}

void AccountBookForm::buildMenu() {
  ui::MenuItem& work = menuBar().add(u"mnuope", u"操作(&f)");
  hold(items_.newEntry, work.add(u"mnunew", u"新しいデータの追加(&n)", plain(key::function(4))))
      .onClick = [this] { startNewEntry(); };
  hold(items_.editEntry, work.add(u"mnuedit", u"現在データの編集(&e)", plain(key::function(5))))
      .onClick = [this] { startEdit(); };
  hold(items_.save, work.add(u"mnusave", u"データの保存(&s)", plain(key::function(2)))).onClick =
      [this] { saveEntry(); };
  work.add(u"mnuimport", u"データの取り込み(&p)").onClick = [this] { importFile(); };
  work.add(u"mnuclipimport", u"クリップボードデータの取り込み(&c)").onClick = [this] {
    importClipboard();
  };
  hold(items_.remove, work.add(u"mnudelete", u"データの削除(&d)", ctrl(key::letter('D')))).onClick =
      [this] { deleteShownRecord(); };
  hold(items_.fromHistory, work.add(u"mnuhistory", u"履歴から入力(&h)", ctrl(key::letter('H'))))
      .onClick = [this] { fillFromHistory(); };
  hold(items_.calendarDate,
       work.add(u"mnucalendar", u"カレンダーから日付の貼り付け(&k)", ctrl(key::letter('K'))))
      .onClick = [this] { pasteCalendarDate(); };
  hold(items_.today, work.add(u"mnutoday", u"今日の日付を貼り付け(&g)", ctrl(key::letter('G'))))
      .onClick = [this] { pasteToday(); };
  ui::MenuItem& dataSwitch = work.add(u"mnudataswitch", u"データの切り替え(&c)");
  for (size_t n = 1; n <= kMaxDataSets; ++n) {
    hold(items_.dataSets[n - 1], dataSwitch.add(dataSetItemName(n), u"")).onClick = [this, n] {
      switchDataSet(n);
    };
  }
  work.add(u"mnuback", u"予定表に戻る(&x)").onClick = [this] { closeOrCancel(); };

  ui::MenuItem& move = menuBar().add(u"mnumove", u"データの移動(&m)");
  hold(items_.next, move.add(u"mnunext", u"次のデータへ移動(&n)")).onClick = [this] { moveNext(); };
  hold(items_.previous, move.add(u"mnuprev", u"前のデータへ移動(&b)")).onClick = [this] {
    movePrevious();
  };
  hold(items_.first, move.add(u"mnufirst", u"最初のデータへ移動(&t)")).onClick = [this] {
    moveFirst();
  };
  hold(items_.last, move.add(u"mnulast", u"最後のデータへ(&e)")).onClick = [this] { moveLast(); };
  hold(items_.jump, move.add(u"mnujump", u"指定番号のデータへジャンプ(&b)", ctrl(key::letter('J'))))
      .onClick = [this] { jumpToNumber(); };

  ui::MenuItem& search = menuBar().add(u"mnufind", u"検索(&s)");
  hold(items_.search, search.add(u"mnusearch", u"検索(&f)", ctrl(key::letter('F')))).onClick =
      [this] { openSearch(); };
  hold(items_.searchNext, search.add(u"mnusearchnext", u"次を検索(&h)")).onClick = [this] {
    searchForward();
  };
  hold(items_.searchPrevious, search.add(u"mnusearchprev", u"前を検索(&n)")).onClick = [this] {
    searchBackward();
  };

  ui::MenuItem& totals = menuBar().add(u"mnucalc", u"計算(&c)");
  hold(items_.total, totals.add(u"mnutotal", u"全金額集計(&s)")).onClick = [this] { showTotal(); };
  hold(items_.categoryTotals, totals.add(u"mnucategory", u"カテゴリ集計(&k)")).onClick = [this] {
    showCategoryTotals();
  };
  hold(items_.monthlyTotals, totals.add(u"mnumonthly", u"月別集計(&m)")).onClick = [this] {
    showMonthlyTotals();
  };
  hold(items_.weekTotal, totals.add(u"mnuweek", u"今週の集計(&w)")).onClick = [this] {
    showWeekTotal();
  };
  hold(items_.rangeTotal, totals.add(u"mnurange", u"日付の指定範囲の合計(&h)")).onClick = [this] {
    showRangeTotal();
  };
  hold(items_.balance, totals.add(u"mnubalance", u"全金額収支(&t)")).onClick = [this] {
    showBalance();
  };
  hold(items_.monthlyBalance, totals.add(u"mnumonthlybalance", u"月別収支(&p)")).onClick = [this] {
    showMonthlyBalance();
  };
  hold(items_.weekBalance, totals.add(u"mnuweekbalance", u"今週の収支(&k)")).onClick = [this] {
    showWeekBalance();
  };

  ui::MenuItem& settings = menuBar().add(u"mnusettings", u"設定(&k)");
  ui::MenuItem& weekStart = settings.add(u"mnuweekstart", u"起点の曜日(&k)");
  const char16_t* weekdays[] = {u"日曜日(&s)", u"月曜日(&m)", u"火曜日(&t)", u"水曜日(&w)",
                                u"木曜日(&h)", u"金曜日(&f)", u"土曜日(&a)"};
  for (int day = 1; day <= 7; ++day) {
    hold(items_.weekdays[day - 1],
         weekStart.add(u"mnuweekday" + base::toText(day), weekdays[day - 1]))
        .onClick = [this, day] { setWeekStart(day); };
  }
}

void AccountBookForm::setWeekStart(int day) {
  book_.weekStart.day = day;
  for (int d = 1; d <= 7; ++d) items_.weekdays[d - 1]->setChecked(d == day);
}

}  // namespace app::accounts
