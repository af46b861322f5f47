// What the account book's commands (the totals, the search, the imports) see
// of its window: the book, the side and record shown, and where the focus
// was, not the whole window.
#pragma once

#include <cstddef>
#include <string>

#include "app/accounts/account_book.h"

namespace app::accounts {

class AccountBookView {
 public:
  virtual AccountBook& book() = 0;
  virtual AccountSide side() const = 0;
  // No entry is being made.
  virtual bool browsing() const = 0;
  // 0 the side list, 1-4 the field that last had the focus.
  virtual int lastField() const = 0;
  virtual std::u16string fieldText(int n) = 0;
  virtual size_t shownRecord() const = 0;
  // Shows the record in the fields and makes it the current one.
  virtual void showRecordNumber(size_t n) = 0;
  // Focuses 品名; when it has the focus already, it speaks as if it got it.
  virtual void focusItemField() = 0;
  // Records came to a side that had none: the fields show its first.
  virtual void showFirstRecord() = 0;
  virtual void sayTableFull() = 0;

 protected:
  ~AccountBookView() = default;
};

}  // namespace app::accounts
