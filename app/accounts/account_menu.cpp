#include "app/accounts/account_menu.h"

#include "app/accounts/account_book_form.h"

namespace app::accounts {

void connectAccountBook(main::MainForm& form, core::Application& app) {
  form.menu.accountBook.onClick = [&form, &app] {
    AccountBookForm book(form.host(), app, form.selectedDate());
    book.showModal();
  };
}

}  // namespace app::accounts
