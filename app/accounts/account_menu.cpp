/*
 * Gives the menu item a click handler that builds a new book for the date selected at that moment
 * and shows it modally.
 */
#include "app/accounts/account_menu.h"

#include "app/accounts/account_book_form.h"

namespace app::accounts {

void connectAccountBook(const main::MainSeam& mainWindow, core::Application& app) {
  ui::Host& host = mainWindow.host();
  main::DateView& dates = mainWindow.dates;
  // The handler holds references, so the host, the date view and the application must outlive it.
  mainWindow.menu.accountBook.onClick = [&host, &dates, &app] {
    AccountBookForm book(host, app, dates.selectedDate());
    book.showModal();
  };
}

}  // namespace app::accounts
