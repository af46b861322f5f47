#include "app/accounts/account_menu.h"

#include "app/accounts/account_book_form.h"

namespace app::accounts {

void connectAccountBook(MainForm& form, Application& app) {
  form.menuItem(u"mnumoney").onClick = [&form, &app] {
    AccountBookForm book(form.host(), app, form.selectedDate());
    book.showModal();
  };
}

}  // namespace app::accounts
