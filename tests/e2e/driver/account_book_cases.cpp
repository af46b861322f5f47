// The account book: F7 opens "簡易家計簿" on this year's files, a record is
// entered by keyboard and saved with F2, the book says it, and 全金額集計
// opens the report window with the total. Entries are imported from a text
// file chosen in the open-file dialog; Ctrl+F finds a record by a keyword and
// Ctrl+Up, Ctrl+Down find the others.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "file_dialog.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The account book's controls by their index in the form.
enum AccountBookControl : int {
  // The values count up from 0 in this order, so kSideList is 1, kItem is 3 and kOk is 10. A name
  // inserted or moved here shifts each index after it, and with it the focus, text and visibility
  // checks below.
  kSideLabel,
  kSideList,
  kItemLabel,
  kItem,
  kCategoryLabel,
  kCategory,
  kDateLabel,
  kDate,
  kAmountLabel,
  kAmount,
  kOk,
  kCancel,
};

// The report window's text box.
constexpr int kReportText = 1;

// Narrows each UTF-16 unit to one char, which keeps the text just for ASCII. A date such as
// 2024/05/01 qualifies; Japanese text has to be compared through shiftJis instead.
std::string ascii(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

// The folder of the default holder's record files.
fs::path recordFolder(const fs::path& programFolder) {
  return programFolder / L"yorozu" / L"kakeibo";
}

// This year's expense file, which the book shows when it opens.
fs::path thisYearsExpenses(const fs::path& programFolder) {
  // Takes the year from local time at the moment of the call, so 2024 gives 2024out.dat. The year
  // of the entries themselves plays no part.
  SYSTEMTIME now;
  GetLocalTime(&now);
  return recordFolder(programFolder) / (std::to_wstring(now.wYear) + L"out.dat");
}

// Opens the account book with F7 and moves from the side list to 品名.
ProgramWindow openBookOnItemName(ProgramWindow& main, const Process& dayleaf) {
  // A missing window or focus stops the case here through require, so callers can type into 品名 at
  // once.
  main.press({VK_F7});
  std::optional<ProgramWindow> book = ProgramWindow::waitFor(dayleaf, L"簡易家計簿");
  require(book.has_value(), "F7 opens the window \"簡易家計簿\"");
  // The Tab below counts from the control that has the focus, so the key is held back until the
  // list really has it.
  require(waitUntil([&] { return book->focusedControl() == kSideList; }),
          "the side list has the focus");
  book->press({VK_TAB});
  require(waitUntil([&] { return book->focusedControl() == kItem; }), "Tab moves to 品名");
  return *book;
}

void accountBookEntrySavedAndTotalled(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  main.press({VK_F7});
  std::optional<ProgramWindow> book = ProgramWindow::waitFor(dayleaf, L"簡易家計簿");
  require(book.has_value(), "F7 opens the window \"簡易家計簿\"");
  require(waitUntil([&] { return book->focusedControl() == kSideList; }),
          "the side list has the focus");
  // The doubled backslash puts a backslash and the letter n into the expected text, not a line
  // break; the other expected phrases with \\n are built the same way.
  expect(waitUntil([] { return wasSaid("収入・支出の選択\\n支出"); }),
         "the side list says 収入・支出の選択, 支出");

  book->press({VK_F4});
  require(waitUntil([&] { return book->focusedControl() == kItem; }), "F4 focuses 品名");
  expect(waitUntil([] { return wasSaid("品名\\n"); }), "the empty 品名 field speaks");
  expect(book->isVisible(kOk) && !book->isVisible(kSideList), "OK shows, the side list hides");
  // The date is read from the field, not from the clock, so the file name and record expected
  // below follow what the book itself will save. In 2024/05/01 the length is 10 and the character
  // at index 4 is the first slash.
  const std::u16string date = book->text(kDate);
  require(date.size() == 10 && date[4] == u'/', "the date field holds the calendar's date");

  book->type(u"昼食");
  book->press({VK_TAB});
  expect(waitUntil([] { return wasSaid("カテゴリ\\n"); }), "Tab to カテゴリ speaks");
  book->type(u"食費");
  // The first Tab leaves カテゴリ and the second reaches 金額, passing the date field, whose value stays
  // as it was read above.
  book->press({VK_TAB});
  book->press({VK_TAB});
  expect(waitUntil([] { return wasSaid("金額\\n"); }), "Tab to 金額 speaks");
  book->type(u"850");
  book->press({VK_F2});
  expect(waitUntil([] { return wasSaid("1\\n品名\\n昼食"); }),
         "after F2 the record is shown: 1, 品名, 昼食");
  // Both conditions are tested in the same round: 品名 had the focus during entry too, so the focus
  // alone would not show that browsing is back. The visible side list does.
  expect(waitUntil([&] { return book->focusedControl() == kItem && book->isVisible(kSideList); }),
         "browsing again on 品名");

  // The first four characters of the date name the file: 2024/05/01 leads to 2024out.dat.
  const fs::path file =
      folder / L"yorozu" / L"kakeibo" / (std::wstring(date.begin(), date.begin() + 4) + L"out.dat");
  // Shift_JIS with CR LF: 昼食,食費,<date>,850
  expect(readFile(file) == "\x92\x8B\x90\x48,\x90\x48\x94\xEF," + ascii(date) + ",850\r\n",
         "the record is saved in kakeibo in the code page with CR LF");

  require(book->chooseMenu({u"計算(&c)", u"全金額集計(&s)"}), "menu item 計算 > 全金額集計 exists");
  std::optional<ProgramWindow> report = ProgramWindow::waitFor(dayleaf, L"合計金額");
  require(report.has_value(), "全金額集計 opens the report window \"合計金額\"");
  // The record just saved is the only one in this fresh copy, so the total equals its amount, 850.
  expect(waitUntil([&] { return report->text(kReportText) == u"850"; }), "the report shows 850");
  expect(waitUntil([] { return wasSaid("850"); }), "the report reads 850");
  report->press({VK_ESCAPE});
  expect(waitUntil([&] { return !report->exists(); }), "Esc closes the report window");

  book->press({VK_ESCAPE});
  expect(waitUntil([&] { return !book->exists(); }), "Esc closes the account book");
  dayleaf::closeByMenu(main, dayleaf);
}

void accountEntriesImportedFromAFile(const fs::path& folder) {
  // The source lies beside the program folder, not in it, so it cannot be taken for one of the
  // book's own files.
  const fs::path source = folder.parent_path() / L"import.txt";
  // The two rows write their dates in different forms on purpose: the first with 年月日, the second
  // with slashes and no leading zeros. The check of the saved file relies on both.
  writeAnsiFile(source, u"昼食,食費,2024年5月1日,850\r\n電車,交通,2024/5/2,200\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow book = openBookOnItemName(main, dayleaf);

  require(book.chooseMenu({u"操作(&f)", u"データの取り込み(&p)"}),
          "menu item 操作 > データの取り込み exists");
  require(chooseFileToOpen(dayleaf, source), "the open-file dialog takes the file to import");
  expect(waitUntil([] { return wasSaid("2件登録しました"); }), "the book says 2件登録しました");
  expect(waitUntil([&] { return book.text(kItem) == u"昼食"; }),
         "the first imported entry shows on the side that had none");
  book.press({VK_NEXT});
  expect(waitUntil([] { return wasSaid("2\\n電車"); }), "Page Down reaches the second: 2, 電車");
  // Entries dated 2024 are expected in the current year's file, whatever that year is. Only the
  // first date changes: 2024年5月1日 becomes 2024/05/01, while 2024/5/2 goes through without added
  // zeros.
  expect(readFile(thisYearsExpenses(folder)) ==
             shiftJis(u"昼食,食費,2024/05/01,850\r\n電車,交通,2024/5/2,200\r\n"),
         "both are appended to this year's file, the 年月日 date written 2024/05/01");

  book.press({VK_ESCAPE});
  expect(waitUntil([&] { return !book.exists(); }), "Esc closes the account book");
  dayleaf::closeByMenu(main, dayleaf);
}

void accountRecordsFoundForwardAndBackward(const fs::path& folder) {
  // Written before the program starts, so the records are there when the book opens. Records 1 and
  // 3 contain 食 and record 2, 電車,交通, does not, so each move between matches has to skip a record.
  writeAnsiFile(thisYearsExpenses(folder),
                u"昼食,食費,2024/05/01,850\r\n電車,交通,2024/05/02,200\r\n"
                u"夕食,食費,2024/05/03,1200\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  ProgramWindow book = openBookOnItemName(main, dayleaf);

  book.press(withCtrl('F'));
  std::optional<ProgramWindow> search = ProgramWindow::waitFor(dayleaf, L"検索");
  require(search.has_value(), "Ctrl+F opens the window \"検索\"");
  search->type(u"食");
  search->press({VK_RETURN});
  expect(waitUntil([&] { return !search->exists(); }), "Enter in the keyword box searches");
  expect(waitUntil([] { return wasSaid("3"); }), "the search says the number found: 3");
  expect(waitUntil([&] { return book.text(kItem) == u"夕食"; }), "record 3 shows");

  // Record 3 may already have been spoken by the search. With the log emptied, the phrases below
  // can come only from the Ctrl+Up and Ctrl+Down presses.
  clearSpeechLog();
  book.press(withCtrl(VK_UP));
  expect(waitUntil([] { return wasSaid("1\\n昼食"); }), "Ctrl+Up finds 1, 昼食");
  book.press(withCtrl(VK_DOWN));
  expect(waitUntil([] { return wasSaid("3\\n夕食"); }), "Ctrl+Down finds 3, 夕食");
  // Record 3 is the last match, so this press must report that nothing is found and not wrap round
  // to record 1.
  book.press(withCtrl(VK_DOWN));
  expect(waitUntil([] { return wasSaid("見つかりません"); }), "past the last: 見つかりません");
  expect(readFile(folder / L"search_histry.dat") == shiftJis(u"\r\n食\r\n"),
         "search_histry.dat holds an empty line, then the keyword");

  book.press({VK_ESCAPE});
  expect(waitUntil([&] { return !book.exists(); }), "Esc closes the account book");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"account_book_entry_saved_and_totalled", accountBookEntrySavedAndTotalled},
    {"account_entries_imported_from_a_file", accountEntriesImportedFromAFile},
    {"account_records_found_forward_and_backward", accountRecordsFoundForwardAndBackward},
};

}  // namespace

// The span points into kCases, which has static storage, so it stays valid for the whole run.
std::span<const Case> accountBookCases() {
  return kCases;
}

}  // namespace e2e
