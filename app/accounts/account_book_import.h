// Entries appended at once from a text file or from the clipboard.
#pragma once

#include <cstddef>

#include "app/accounts/account_book_view.h"
#include "app/accounts/record_import.h"
#include "app/core/application.h"
#include "ui/host.h"

namespace app::accounts {

class AccountImport {
 public:
  AccountImport(ui::Host& host, core::Application& app, AccountBookView& view)
      : host_(host), app_(app), view_(view) {}

  void importFile();
  void importClipboard();

 private:
  size_t roomForRecords();
  void registerImport(const ImportedRecords& imported);

  ui::Host& host_;
  core::Application& app_;
  AccountBookView& view_;
};

}  // namespace app::accounts
