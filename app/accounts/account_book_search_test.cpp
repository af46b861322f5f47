// The record search of the account book (Ctrl+F, Ctrl+Down, Ctrl+Up) with its
// keyword list in search_histry.dat, and the history window (Ctrl+H).
#include <gtest/gtest.h>

#include "app/accounts/account_book_fixture.h"
#include "app/accounts/history_form.h"
#include "app/accounts/search_form.h"

namespace app::testing {
namespace {

using accounts::AccountBookForm;
using accounts::HistoryForm;
using accounts::SearchForm;
using ui::ctrl;
namespace key = ui::key;

const ui::KeyChord kSearch = ctrl(key::letter('F'));
const ui::KeyChord kSearchForward = ctrl(key::kDown);
const ui::KeyChord kSearchBackward = ctrl(key::kUp);
const ui::KeyChord kHistory = ctrl(key::letter('H'));

class AccountSearchTest : public AccountBookFormTest {
 protected:
  // Ctrl+F with the keyword typed, 全カテゴリを対象 ticked or not, and Enter.
  void searchFor(const std::u16string& keyword, bool allFields = false) {
    // The callback has to be registered before the key press, because the window is modal and is
    // opened and answered inside that press. The captures are copies, apart from the fixture
    // itself.
    whenShown<SearchForm>([this, keyword, allFields](SearchForm& s) {
      s.allFieldsBox.setChecked(allFields);
      s.keywordBox.focus();
      host.type(keyword);
      host.press(key::kReturn);
    });
    host.press(kSearch);
  }
};

// 食 occurs in the item names of records 1 and 3 only, so each direction has one match and then
// none. The category part repeats this with 食費.
TEST_F(AccountSearchTest, FindsInTheCurrentFieldForwardsAndBackwardsWithoutWrapping) {
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    whenShown<SearchForm>([&](SearchForm& s) {
      EXPECT_EQ(s.caption(), u"検索");
      // With no keyword file yet, the list still offers its empty entry.
      EXPECT_EQ(s.keywordBox.items(), std::vector<std::u16string>{u""});
      EXPECT_EQ(s.keywordBox.selectedIndex(), 0);
      EXPECT_FALSE(s.allFieldsBox.checked());
      EXPECT_EQ(f.currentField, 1) << "from the side list the search is in 品名";
      // Drops what has been spoken so far, so that the check after the search sees only the
      // search's own speech.
      said();
      s.keywordBox.focus();
      host.type(u"食");
      host.press(key::kReturn);
    });
    host.press(kSearch);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"3", u"3\r\n品名\r\n夕食"}))
        << "the number alone, then 品名 has the focus back";
    EXPECT_EQ(f.CurrentRecordNumber, 3u);
    EXPECT_EQ(f.recordSearch().keyword(), u"食");
    said();
    // From record 3 the first press finds record 1; the second finds nothing before it and leaves
    // record 1 shown.
    host.press(kSearchBackward);
    host.press(kSearchBackward);
    EXPECT_EQ(f.CurrentRecordNumber, 1u);
    host.press(kSearchForward);
    host.press(kSearchForward);
    // The menu item runs the same backward search as the key, here from record 3 back to record 1.
    EXPECT_TRUE(host.clickMenu(f.menu.searchPrevious));
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"1\r\n昼食", u"見つかりません", u"3\r\n夕食",
                                                   u"見つかりません", u"1\r\n昼食"}));

    f.categoryField.focus();
    said();
    // The search starts from record 1, where the menu search ended, and is now made in the
    // category field.
    host.press(kSearchForward);
    host.press(kSearchForward);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"3\r\n食費", u"見つかりません"}))
        << "in カテゴリ, 交通 is passed";
  });
  // The file begins with an empty line, the list's empty entry, and the keyword follows it.
  EXPECT_EQ(fileText(appPath("search_histry.dat")), u"\r\n食\r\n");
}

// 85 occurs only in the amount 850 of record 2, so the search in the category field fails and the
// one over all fields succeeds.
TEST_F(AccountSearchTest, AllFieldsFindsTheAmountAndTheKeywordsAreNewestFirst) {
  writeAccountFile("2024out.dat", u"電車,交通,2024/05/02,200\r\n昼食,食費,2024/05/01,850\r\n");
  // The file runs from oldest to newest, the reverse of the order in which the window lists the
  // keywords.
  ASSERT_TRUE(base::writeText(appPath("search_histry.dat"), u"\r\n古い\r\n新しい\r\n"));
  openBook([&](AccountBookForm& f) {
    f.categoryField.focus();
    searchFor(u"85");
    EXPECT_EQ(f.CurrentRecordNumber, 1u) << "not in カテゴリ";
    EXPECT_FALSE(f.recordSearch().allFields());

    whenShown<SearchForm>([&](SearchForm& s) {
      EXPECT_EQ(s.keywordBox.items(),
                (std::vector<std::u16string>{u"", u"85", u"新しい", u"古い"}));
      EXPECT_FALSE(s.allFieldsBox.checked()) << "no tick at each opening";
      s.allFieldsBox.setChecked(true);
      // Entry 0 is the empty one, so 1 is the newest keyword, 85.
      s.keywordBox.setSelectedIndex(1);
      s.okButton.click();
    });
    said();
    host.press(kSearch);
    EXPECT_EQ(f.CurrentRecordNumber, 2u);
    EXPECT_EQ(said().front(), u"2");
    EXPECT_TRUE(f.recordSearch().allFields());

    whenShown<SearchForm>([&](SearchForm& s) { s.okButton.click(); });  // the empty entry
    // The two callbacks answer the two presses below in turn. Neither accepting the empty entry
    // nor typing a keyword and pressing Escape may replace 85 as the keyword or move to another
    // record.
    whenShown<SearchForm>([&](SearchForm& s) {
      s.keywordBox.focus();
      host.type(u"電車");
      host.press(key::kEscape);
    });
    host.press(kSearch);
    host.press(kSearch);
    EXPECT_EQ(f.recordSearch().keyword(), u"85");
    EXPECT_EQ(f.CurrentRecordNumber, 2u);
  });
  // 85 was searched for twice but is stored once, and the abandoned 電車 is not stored at all.
  EXPECT_EQ(fileText(appPath("search_histry.dat")), u"\r\n古い\r\n新しい\r\n85\r\n");
}

// Each of the two conditions for a search is missing in turn: first the keyword, then, once 食 has
// led to record 3, the browsing state.
TEST_F(AccountSearchTest, NoSearchDuringAnEntryOrWithoutAKeyword) {
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    said();
    host.press(kSearchForward);
    EXPECT_TRUE(host.clickMenu(f.menu.searchNext));
    EXPECT_TRUE(said().empty()) << "no keyword yet";
    searchFor(u"食");
    // From here an entry is being made, so neither the window nor the backward search may act.
    // Without that rule the last key would move to record 1, which also holds 食.
    host.press(kEdit);
    host.press(kSearch);
    host.press(kSearchBackward);
    EXPECT_EQ(f.CurrentRecordNumber, 3u);
    // The one window counted is searchFor's; Ctrl+F during the entry opened none.
    EXPECT_EQ(std::count(host.modalForms.begin(), host.modalForms.end(), u"SearchForm"), 1);
    f.cancelButton.click();
  });
}

TEST_F(AccountSearchTest, HistoryFillsTheItemNameOrCategoryDuringAnEntry) {
  // The expense side's item names and categories are kept in separate files, and the focused field
  // decides which of them the window lists.
  ASSERT_TRUE(base::writeText(appPath("outhinmei.dat"), u"昼食\r\n夕食\r\n"));
  ASSERT_TRUE(base::writeText(appPath("outkategori.dat"), u"食費\r\n交通\r\n"));
  openBook([&](AccountBookForm& f) {
    host.press(kHistory);
    // The one form is the account book itself.
    EXPECT_EQ(host.modalForms.size(), 1u) << "only during an entry";
    host.press(kNew);
    whenShown<HistoryForm>([&](HistoryForm& h) {
      EXPECT_EQ(h.caption(), u"履歴");
      EXPECT_EQ(h.nameList.items(), (std::vector<std::u16string>{u"昼食", u"夕食"}));
      h.nameList.setSelectedIndex(1);
      host.press(key::kReturn);
    });
    host.press(kHistory);
    EXPECT_EQ(f.itemField.text(), u"夕食");
    EXPECT_TRUE(f.itemField.hasFocus());

    f.categoryField.focus();
    whenShown<HistoryForm>([&](HistoryForm& h) {
      EXPECT_EQ(h.nameList.items(), (std::vector<std::u16string>{u"食費", u"交通"}));
      h.nameList.setSelectedIndex(0);
      // Escape leaves the field empty although an entry is selected.
      host.press(key::kEscape);
    });
    host.press(kHistory);
    EXPECT_EQ(f.categoryField.text(), u"");
    whenShown<HistoryForm>([&](HistoryForm& h) {
      h.nameList.setSelectedIndex(1);
      h.okButton.click();
    });
    host.press(kHistory);
    EXPECT_EQ(f.categoryField.text(), u"交通");

    f.dateField.focus();
    host.press(kHistory);
    EXPECT_EQ(host.modalForms.size(), 4u) << "not in 日付";  // the book and three windows
    typeEntry(f, {u"夕食", u"交通", u"2024/05/08", u"700"});
    host.press(kSave);
  });
  // The names taken from the history are typed over by typeEntry, and the whole entry is saved as
  // one line.
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"夕食,交通,2024/05/08,700\r\n");
}

}  // namespace
}  // namespace app::testing
