/*
 * Builds the totals and balances from the account book's records and opens each in a modal report
 * window. A command collects its tables, passes them to a report function and hands the result to
 * showReport, which chooses by status between the window, a message and nothing. Totals use the
 * side shown; balances take both sides of the shown year through sideRecords, which may have to
 * read one of them from its file.
 */
#include "app/accounts/account_book_reports.h"

#include "app/accounts/record_line.h"
#include "app/accounts/report_form.h"

namespace app::accounts {

// The reference returned points into the book or into otherSideFromFile_, which the next read
// replaces. A balance can ask for both sides in one call because only the side not shown ever gets
// as far as that read.
const RecordTable& AccountReports::sideRecords(AccountSide side) {
  AccountBook& book = view_.book();
  const AccountSide shown = view_.side();
  if (side == shown) return records();
  // The other side of the shown year: its table when that year is shown there
  // too (it holds everything its file holds), otherwise its file.
  if (book.dataSets(side).yearPrefix() == book.dataSets(shown).yearPrefix()) {
    return book.records(side);
  }
  otherSideFromFile_ = readRecordFile(book.sameYearFile(shown, side));
  return otherSideFromFile_;
}

void AccountReports::sayBadDate() {
  host_.messageBox(u"日付のデータが不正です", ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
}

// A report without records opens no window and says nothing.
void AccountReports::showReport(const std::u16string& title, const Report& report) {
  if (report.status == Report::Status::BadDate) return sayBadDate();
  if (report.status == Report::Status::NoRecords) return;
  ReportForm window(host_, app_, title, report.text);
  window.showModal();
}

void AccountReports::showTotal() {
  showReport(u"合計金額", {.text = totalReport(records())});
}

void AccountReports::showCategoryTotals() {
  showReport(u"カテゴリ別集計", categoryReport(records()));
}

void AccountReports::showMonthlyTotals() {
  showReport(u"月別集計", monthlyReport(records()));
}

void AccountReports::showWeekTotal() {
  showReport(u"今週の合計",
             rangeReport(records(), weekRange(app_.today(), view_.book().weekStart.day)));
}

void AccountReports::showRangeTotal() {
  const auto answer = host_.inputBox(u"日付をスペースを挟んで指定して下さい", u"デイリーフ", u"");
  // Cancelling or leaving the box empty ends quietly; only an answer that cannot be parsed gets
  // the message.
  if (!answer || answer->empty()) return;
  const auto range = parseRangeAnswer(*answer);
  if (!range) {
    host_.messageBox(u"日付の指定に誤りがあります", ui::Buttons::Ok, ui::Icon::None, u"デイリーフ");
    return;
  }
  showReport(u"指定範囲の合計", rangeReport(records(), *range));
}

void AccountReports::showBalance() {
  showReport(u"収支の合計金額", {.text = balanceReport(sideRecords(AccountSide::Expense),
                                                       sideRecords(AccountSide::Income))});
}

void AccountReports::showMonthlyBalance() {
  showReport(u"月別の収支", monthlyBalanceReport(sideRecords(AccountSide::Expense),
                                                 sideRecords(AccountSide::Income)));
}

void AccountReports::showWeekBalance() {
  showReport(u"今週の収支",
             rangeBalanceReport(sideRecords(AccountSide::Expense), sideRecords(AccountSide::Income),
                                weekRange(app_.today(), view_.book().weekStart.day)));
}

}  // namespace app::accounts
