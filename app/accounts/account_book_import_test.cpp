// Entries imported into the account book from a text file and from the
// clipboard, and the data-switch submenu, on real files.
#include <gtest/gtest.h>

#include "app/accounts/account_book_fixture.h"
#include "app/accounts/record_line.h"
#include "base/files.h"
#include "base/testing/file_size_limit.h"

namespace app::testing {
namespace {

using accounts::AccountBookForm;
namespace key = ui::key;

// The first entry writes its date with 年月日 and the second with slashes. A file import takes both,
// while the clipboard import takes just the second, so the expected counts differ between the
// tests.
const char16_t kTwoEntries[] = u"昼食,食費,2024年5月1日,850\r\n電車,交通,2024/5/2,200\r\n";

// Reuses the window fixture of the form tests and adds a source file to import and a short way to
// compare records by item name.
class AccountImportTest : public AccountBookFormTest {
 protected:
  // A file to import, in the program folder.
  std::u16string sourceFile(std::u16string_view text) {
    const std::u16string path = appPath("import.txt");
    writeFile(path, text);
    return path;
  }
  static std::vector<std::u16string> items(const std::vector<accounts::AccountRecord>& records) {
    std::vector<std::u16string> names;
    for (const auto& r : records) names.push_back(r.itemName);
    return names;
  }
};

TEST_F(AccountImportTest, AFileOfTwoEntriesIsAppendedAndSaid) {
  writeAccountFile("2024out.dat", u"夕食,食費,2024/05/03,1200\r\n");
  // The host answers the next open-file dialog with this path.
  host.openFiles.push_back(sourceFile(kTwoEntries));
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    said();
    EXPECT_TRUE(host.clickMenu(f.menu.importFile));
    EXPECT_EQ(said(), std::vector<std::u16string>{u"2件登録しました"});
    EXPECT_EQ(host.fileDialogs.back().fileName, u"");
    EXPECT_EQ(f.itemField.text(), u"夕食") << "the shown record stays";
    // The new entries follow the shown record, so one Page Down from record 1 reaches the first
    // imported one.
    host.press(key::kPageDown);
    EXPECT_EQ(said(), std::vector<std::u16string>{u"2\r\n昼食"});
    EXPECT_EQ(f.dateField.text(), u"2024/05/01");
    EXPECT_EQ(items(f.records()), (std::vector<std::u16string>{u"夕食", u"昼食", u"電車"}));
  });
  // The date written with 年月日 is stored as 2024/05/01, while 2024/5/2 keeps its form without
  // leading zeros.
  EXPECT_EQ(fileText(accountFile("2024out.dat")),
            u"夕食,食費,2024/05/03,1200\r\n昼食,食費,2024/05/01,850\r\n電車,交通,2024/5/2,200\r\n");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"(none)") << "appended, not rewritten";
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
}

// A disk that fills up part-way through the import: the file keeps no half
// of it (a cut line would make every date report fail).
TEST_F(AccountImportTest, AnImportThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  const std::u16string before = u"夕食,食費,2024/05/03,1200\r\n";
  writeAccountFile("2024out.dat", before);
  host.openFiles.push_back(sourceFile(kTwoEntries));
  openBook([&](AccountBookForm& f) {
    said();
    {
      // The two lines run to 42 characters, so 30 bytes beyond the present size cannot hold them
      // and the append breaks off part-way. The inner block ends the limit before the results are
      // checked.
      base::testing::FileSizeLimit nearlyFull(base::encodeText(before).size() + 30);
      EXPECT_TRUE(host.clickMenu(f.menu.importFile));
    }
    EXPECT_TRUE(said().empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, u"エラー");
    // The table must match the restored file, so neither of the two entries may appear in it.
    EXPECT_EQ(items(f.records()), std::vector<std::u16string>{u"夕食"});
  });
  EXPECT_EQ(fileText(accountFile("2024out.dat")), before);
}

TEST_F(AccountImportTest, ASideHoldingMoreThanItTakesImportsNothing) {
  std::u16string crowded;
  // The loop runs to kMaxRecords inclusive and so makes 32001 lines. Loading takes them all. An
  // unguarded 32000 - 32001 in size_t would wrap round to a huge amount of room, which is why
  // roomForRecords returns 0 here.
  for (size_t i = 0; i <= accounts::kMaxRecords; ++i) crowded += u"a,x,2024/1/1,1\r\n";
  writeAccountFile("2024out.dat", crowded);
  host.setClipboardText(kTwoEntries);
  openBook([&](AccountBookForm& f) {
    ASSERT_EQ(f.records().size(), accounts::kMaxRecords + 1);
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    EXPECT_EQ(f.records().size(), accounts::kMaxRecords + 1);
    ASSERT_FALSE(host.messages.empty());
    // Entries were left over for want of room, so the full-table message appears instead of the
    // one for no data.
    EXPECT_EQ(host.messages.back().text, u"データは32000件までしか登録できません");
  });
  EXPECT_EQ(fileText(accountFile("2024out.dat")), crowded);
}

TEST_F(AccountImportTest, TheClipboardTakesOnlyNumericDatesAndShowsASideThatHadNone) {
  host.setClipboardText(kTwoEntries);
  openBook([&](AccountBookForm& f) {
    host.press(key::kDown);  // 収入: its file was made at opening, its fields are hidden
    ASSERT_FALSE(f.itemField.visible());
    said();
    // The side had no records before, so the import shows its first one, which also brings back
    // the hidden fields and the menu items that need data.
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    EXPECT_EQ(said(), std::vector<std::u16string>{u"1件登録しました"});
    EXPECT_TRUE(f.itemField.visible());
    EXPECT_EQ(f.itemField.text(), u"電車");
    EXPECT_TRUE(f.menu.total.enabled() && f.menu.next.enabled());
  });
  EXPECT_EQ(fileText(accountFile("2024in.dat")), u"電車,交通,2024/5/2,200\r\n");
}

TEST_F(AccountImportTest, NothingToRegisterOrNoSuchFile) {
  const std::u16string missing = appPath("missing.txt");
  // The three answers are a cancelled dialog, a path without a file, and a file with no usable
  // line: one date lacks the year and the other line is no record at all.
  host.openFiles = {std::nullopt, missing, sourceFile(u"昼食,食費,5月1日,850\r\nメモ\r\n")};
  openBook([&](AccountBookForm& f) {
    said();
    EXPECT_TRUE(host.clickMenu(f.menu.importFile));  // cancelled
    EXPECT_TRUE(host.clickMenu(f.menu.importFile));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"指定された" + missing + u"のファイルは見つかりません");
    EXPECT_EQ(host.messages[0].title, u"エラー");
    EXPECT_TRUE(host.clickMenu(f.menu.importFile));
    // The first line starts with a comma, which shifts its fields by one. The second looks like a
    // good entry but has no line break at its end. Neither is registered.
    host.setClipboardText(u",電車,交通,2024/5/2,200\r\n電車,交通,2024/5/2,200");
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    // The two texts come from the unusable file and the clipboard. The cancelled dialog and the
    // missing file add no speech.
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{u"登録データはありません", u"登録データはありません"}));

    host.press(kNew);
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    EXPECT_TRUE(host.clickMenu(f.menu.importFile));
    // The count is still the three dialogs from before, because importFile returns before asking
    // for a file unless the window is browsing.
    EXPECT_EQ(host.fileDialogs.size(), 3u) << "no import during an entry";
    EXPECT_TRUE(f.records().empty());
    f.cancelButton.click();
  });
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"");
}

TEST_F(AccountImportTest, AFailedAppendSaysSoAndKeepsTheTableAsTheFileIs) {
  host.setClipboardText(kTwoEntries);
  openBook([&](AccountBookForm& f) {
    // A folder in place of the data file makes the append fail. Unlike a single typed entry, which
    // stays in the table after a failed write, imported entries are then not added at all.
    std::filesystem::remove(accountPath("2024out.dat"));
    std::filesystem::create_directories(accountPath("2024out.dat"));
    said();
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, u"エラー");
    EXPECT_TRUE(said().empty());
    EXPECT_TRUE(f.records().empty());
  });
}

TEST_F(AccountImportTest, AnAlmostFullSideTakesWhatFits) {
  std::u16string lines;
  // 31999 records leave room for one. Entry "b" is taken and "c" is left over, so the count is
  // spoken and the full-table message is shown as well.
  for (int i = 0; i < 31999; ++i) lines += u"a,x,2024/1/1,1\r\n";
  writeAccountFile("2024out.dat", lines);
  host.setClipboardText(u"b,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n");
  openBook([&](AccountBookForm& f) {
    said();
    EXPECT_TRUE(host.clickMenu(f.menu.importClipboard));
    EXPECT_EQ(said(), std::vector<std::u16string>{u"1件登録しました"});
    EXPECT_EQ(messageTexts(),
              std::vector<std::u16string>{u"データは32000件までしか登録できません"});
    EXPECT_EQ(f.records().back().itemName, u"b");
  });
  // The file is read afresh to show that it holds the same 32000 records as the table.
  EXPECT_EQ(accounts::readRecordFile(accountFile("2024out.dat")).size(), 32000u);
}

// データの切り替え: the side's year files, newest first.
TEST_F(AccountImportTest, TheDataSwitchListsTheSidesYearsAndLoadsTheChosenOne) {
  // Each side gets one older year that the other lacks, so the submenu has to change with the
  // side. The 2024 files are made at opening.
  writeAccountFile("2023in.dat", u"賞与,臨時,2023/12/10,100000\r\n");
  writeAccountFile("2022out.dat", u"古い,食費,2022/01/01,1\r\n");
  // Lists the visible items alone, since the menu has a fixed number of places and those without a
  // year stay hidden. A tick marks the loaded year.
  const auto submenu = [](AccountBookForm& f) {
    std::vector<std::u16string> shown;
    for (const ui::MenuItem* item : f.menu.dataSets) {
      if (item->visible()) shown.push_back(item->caption() + (item->checked() ? u" ✓" : u""));
    }
    return shown;
  };
  openBook([&](AccountBookForm& f) {
    EXPECT_EQ(submenu(f), (std::vector<std::u16string>{u"2024年 ✓", u"2022年"}));
    host.press(key::kDown);  // 収入
    EXPECT_EQ(submenu(f), (std::vector<std::u16string>{u"2024年 ✓", u"2023年"}));
    said();
    // Place 1 is the second newest year, 2023 on this side. Loading it moves the focus from the
    // side list to the item field, so the first record is spoken in full.
    EXPECT_TRUE(host.clickMenu(*f.menu.dataSets[1]));
    EXPECT_EQ(submenu(f), (std::vector<std::u16string>{u"2024年", u"2023年 ✓"}));
    EXPECT_TRUE(f.itemField.hasFocus());
    EXPECT_EQ(said(), std::vector<std::u16string>{u"1\r\n品名\r\n賞与"});
    EXPECT_TRUE(f.menu.total.enabled());
    EXPECT_TRUE(host.clickMenu(*f.menu.dataSets[1]));
    EXPECT_EQ(said(), std::vector<std::u16string>{u"品名"}) << "品名 had the focus already";

    host.press(kNew);
    // The side now works on its 2023 file, and the entry is added there. The 2024 file is still
    // empty at the end.
    typeEntry(f, {u"配当", u"臨時", u"2023/12/20", u"500"});
    host.press(kSave);

    EXPECT_TRUE(host.clickMenu(*f.menu.dataSets[0]));
    // The 2024 file has no records. After a switch of year the fields stay visible but empty,
    // whereas choosing an empty side in the side list hides them.
    EXPECT_EQ(f.itemField.text(), u"");
    EXPECT_TRUE(f.itemField.visible());
    EXPECT_FALSE(f.menu.total.enabled());
    f.sideList.focus();
    host.press(key::kUp);  // 支出 keeps its own year
    EXPECT_EQ(submenu(f), (std::vector<std::u16string>{u"2024年 ✓", u"2022年"}));
  });
  EXPECT_EQ(fileText(accountFile("2023in.dat")),
            u"賞与,臨時,2023/12/10,100000\r\n配当,臨時,2023/12/20,500\r\n");
  EXPECT_EQ(fileText(accountFile("2024in.dat")), u"");
}

}  // namespace
}  // namespace app::testing
