// The 計算 menu: each total or balance opens in a report window.
#include "app/accounts/account_book_form.h"
#include "app/accounts/record_line.h"
#include "app/accounts/report_form.h"

namespace app::accounts {

const RecordTable& AccountBookForm::sideRecords(AccountSide side) {
  if (side == side_) return records();
  // The other side of the shown year: its table when that year is shown there
  // too (it holds everything its file holds), otherwise its file.
  if (book_.dataSets(side).yearPrefix() == book_.dataSets(side_).yearPrefix()) {
    return book_.records(side);
  }
  otherSideFromFile_ = readRecordFile(book_.sameYearFile(side_, side));
  return otherSideFromFile_;
}

void AccountBookForm::sayBadDate() {
  host().messageBox(u"日付のデータが不正です", ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
}

void AccountBookForm::showReport(const std::u16string& title, const Report& report) {
  if (report.status == Report::Status::BadDate) return sayBadDate();
  if (report.status == Report::Status::NoRecords) return;
  ReportForm window(host(), app_, title, report.text);
  window.showModal();
}

void AccountBookForm::showTotal() {
  showReport(u"合計金額", {.text = totalReport(records())});
}

void AccountBookForm::showCategoryTotals() {
  showReport(u"カテゴリ別集計", categoryReport(records()));
}

void AccountBookForm::showMonthlyTotals() {
  showReport(u"月別集計", monthlyReport(records()));
}

void AccountBookForm::showWeekTotal() {
  showReport(u"今週の合計", rangeReport(records(), weekRange(app_.today(), book_.weekStart.day)));
}

void AccountBookForm::showRangeTotal() {
  const auto answer = host().inputBox(u"日付をスペースを挟んで指定して下さい", u"デイリーフ", u"");
  if (!answer || answer->empty()) return;
  const auto range = parseRangeAnswer(*answer);
  if (!range) {
    host().messageBox(u"日付の指定に誤りがあります", ui::Buttons::Ok, ui::Icon::None,
                      u"デイリーフ");
    return;
  }
  showReport(u"指定範囲の合計", rangeReport(records(), *range));
}

void AccountBookForm::showBalance() {
  showReport(u"収支の合計金額", {.text = balanceReport(sideRecords(AccountSide::Expense),
                                                       sideRecords(AccountSide::Income))});
}

void AccountBookForm::showMonthlyBalance() {
  showReport(u"月別の収支", monthlyBalanceReport(sideRecords(AccountSide::Expense),
                                                 sideRecords(AccountSide::Income)));
}

void AccountBookForm::showWeekBalance() {
  showReport(u"今週の収支",
             rangeBalanceReport(sideRecords(AccountSide::Expense), sideRecords(AccountSide::Income),
                                weekRange(app_.today(), book_.weekStart.day)));
}

}  // namespace app::accounts
