// The 計算 menu: each total or balance opens in a report window.
#pragma once

#include <string>

#include "app/accounts/account_book_view.h"
#include "app/accounts/account_totals.h"
#include "app/core/application.h"
#include "ui/host.h"

namespace app::accounts {

class AccountReports {
 public:
  AccountReports(ui::Host& host, core::Application& app, AccountBookView& view)
      : host_(host), app_(app), view_(view) {}

  void showTotal();
  void showCategoryTotals();
  void showMonthlyTotals();
  void showWeekTotal();
  void showRangeTotal();
  void showBalance();
  void showMonthlyBalance();
  void showWeekBalance();

 private:
  const RecordTable& records() { return view_.book().records(view_.side()); }
  const RecordTable& sideRecords(AccountSide side);
  void showReport(const std::u16string& title, const Report& report);
  void sayBadDate();

  ui::Host& host_;
  core::Application& app_;
  AccountBookView& view_;
  RecordTable otherSideFromFile_;  // the other side's year file, read for a balance
};

}  // namespace app::accounts
