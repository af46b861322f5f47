// The account book: F7 opens "簡易家計簿" on this year's files, a record is
// entered by keyboard and saved with F2, the book says it, and 全金額集計
// opens the report window with the total.
#include <windows.h>

#include <string>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The account book's controls by their index in the form.
enum AccountBookControl : int {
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

std::string ascii(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

void accountBookEntrySavedAndTotalled(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);

  main.press({VK_F7});
  std::optional<ProgramWindow> book = ProgramWindow::waitFor(dayleaf, L"簡易家計簿");
  require(book.has_value(), "F7 opens the window \"簡易家計簿\"");
  require(waitUntil([&] { return book->focusedControl() == kSideList; }),
          "the side list has the focus");
  expect(waitUntil([] { return wasSaid("収入・支出の選択\\n支出"); }),
         "the side list says 収入・支出の選択, 支出");

  book->press({VK_F4});
  require(waitUntil([&] { return book->focusedControl() == kItem; }), "F4 focuses 品名");
  expect(waitUntil([] { return wasSaid("品名\\n"); }), "the empty 品名 field speaks");
  expect(book->isVisible(kOk) && !book->isVisible(kSideList), "OK shows, the side list hides");
  const std::u16string date = book->text(kDate);
  require(date.size() == 10 && date[4] == u'/', "the date field holds the calendar's date");

  book->type(u"昼食");
  book->press({VK_TAB});
  expect(waitUntil([] { return wasSaid("カテゴリ\\n"); }), "Tab to カテゴリ speaks");
  book->type(u"食費");
  book->press({VK_TAB});
  book->press({VK_TAB});
  expect(waitUntil([] { return wasSaid("金額\\n"); }), "Tab to 金額 speaks");
  book->type(u"850");
  book->press({VK_F2});
  expect(waitUntil([] { return wasSaid("1\\n品名\\n昼食"); }),
         "after F2 the record is shown: 1, 品名, 昼食");
  expect(waitUntil([&] { return book->focusedControl() == kItem && book->isVisible(kSideList); }),
         "browsing again on 品名");

  const fs::path file =
      folder / L"yorozu" / L"kakeibo" / (std::wstring(date.begin(), date.begin() + 4) + L"out.dat");
  // Shift_JIS with CR LF: 昼食,食費,<date>,850
  expect(readFile(file) == "\x92\x8B\x90\x48,\x90\x48\x94\xEF," + ascii(date) + ",850\r\n",
         "the record is saved in kakeibo in the code page with CR LF");

  require(book->chooseMenu({u"計算(&c)", u"全金額集計(&s)"}), "menu item 計算 > 全金額集計 exists");
  std::optional<ProgramWindow> report = ProgramWindow::waitFor(dayleaf, L"合計金額");
  require(report.has_value(), "全金額集計 opens the report window \"合計金額\"");
  expect(waitUntil([&] { return report->text(kReportText) == u"850"; }), "the report shows 850");
  expect(waitUntil([] { return wasSaid("850"); }), "the report reads 850");
  report->press({VK_ESCAPE});
  expect(waitUntil([&] { return !report->exists(); }), "Esc closes the report window");

  book->press({VK_ESCAPE});
  expect(waitUntil([&] { return !book->exists(); }), "Esc closes the account book");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"account_book_entry_saved_and_totalled", accountBookEntrySavedAndTotalled},
};

}  // namespace

std::span<const Case> accountBookCases() {
  return kCases;
}

}  // namespace e2e
