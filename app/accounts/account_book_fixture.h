// The account book window opened with F7 from the main window, on a
// temporary holder's files, with helpers to type entries and collect messages.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/accounts/account_book_form.h"
#include "app/accounts/account_window_fixture.h"

namespace app::testing {

inline const ui::KeyChord kOpenBook = ui::plain(ui::key::function(7));
inline const ui::KeyChord kNew = ui::plain(ui::key::function(4));
inline const ui::KeyChord kEdit = ui::plain(ui::key::function(5));
inline const ui::KeyChord kSave = ui::plain(ui::key::function(2));

inline constexpr char16_t kThreeRecords[] =
    u"昼食,食費,2024/05/01,850\r\n電車,交通,2024/05/02,200\r\n夕食,食費,2024/05/03,1200\r\n";

class AccountBookFormTest : public AccountWindowTest {
 protected:
  // Opens the book with F7 and runs `script` in it.
  void openBook(std::function<void(accounts::AccountBookForm&)> script) {
    whenShown(std::move(script));
    host.press(kOpenBook);
    ASSERT_TRUE(host.modalScripts.empty()) << "the book did not open";
  }
  // Types the four fields of an entry, Tab between them.
  void typeEntry(accounts::AccountBookForm& f, std::initializer_list<std::u16string> texts) {
    int n = 0;
    for (ui::TextBox* box : {&f.itemField, &f.categoryField, &f.dateField, &f.amountField}) {
      box->focus();
      box->setSelection(0, box->text().size());
      host.type(texts.begin()[n++]);
    }
  }
  std::vector<std::u16string> messageTexts() {
    std::vector<std::u16string> texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    host.messages.clear();
    return texts;
  }
};

}  // namespace app::testing
