// The account book window opened with F7 from the main window, on a
// temporary holder's files.
#include "app/accounts/account_book_form.h"

#include <gtest/gtest.h>

#include "app/accounts/account_book_fixture.h"
#include "app/accounts/calendar_pick_form.h"
#include "app/accounts/report_form.h"

namespace app::testing {
namespace {

using accounts::AccountBookForm;
using accounts::CalendarPickForm;
using accounts::EntryMode;
using accounts::ReportForm;
using ui::ctrl;
using ui::plain;
namespace key = ui::key;

// These repeat the chords that account_book_menu.cpp gives deleteRecord and jumpToNumber, so a
// change there has to be made here too.
const ui::KeyChord kDelete = ctrl(key::letter('D'));
const ui::KeyChord kJump = ctrl(key::letter('J'));

// Both year files start out missing, so the window opens on an empty side. The menu items checked
// as disabled either need a record to work on or, like save, need an entry in progress.
TEST_F(AccountBookFormTest, OpensOnThisYearsFilesWithTheSideListSpeaking) {
  openBook([&](AccountBookForm& f) {
    EXPECT_EQ(f.caption(), u"簡易家計簿");
    EXPECT_TRUE(f.sideList.hasFocus());
    // A control is spoken as its label, a line break and its content, here the chosen list item.
    // The later checks on fields rely on the same form.
    EXPECT_EQ(said(), std::vector<std::u16string>{u"収入・支出の選択\r\n支出"});
    EXPECT_EQ(f.sideList.items(), (std::vector<std::u16string>{u"支出", u"収入"}));
    EXPECT_FALSE(f.okButton.visible());
    EXPECT_TRUE(f.itemField.readOnly());
    for (const ui::MenuItem* item :
         {&f.menu.editEntry, &f.menu.deleteRecord, &f.menu.next, &f.menu.jumpToNumber,
          &f.menu.total, &f.menu.weekBalance, &f.menu.save}) {
      EXPECT_FALSE(item->enabled()) << base::toUtf8(item->name());
    }
    EXPECT_TRUE(f.menu.newEntry.enabled());
    EXPECT_TRUE(f.menu.sunday.checked());
  });
  // Opening creates the files of both sides, although only the expense side was shown. An empty
  // text here differs from a missing file, which fileText reports as "(none)".
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"");
  EXPECT_EQ(fileText(accountFile("2024in.dat")), u"");
  // The week start is stored as a day number from 1 for Sunday, so a first opening leaves the
  // default behind as 1.
  EXPECT_EQ(fileText(appPath("default_week.dat")), u"1\r\n");
}

TEST_F(AccountBookFormTest, ANewEntryOnAnEmptySideBecomesRecordOne) {
  // This date differs from the fixture's today, 2024/05/08, so the date check further down can
  // tell the main window's calendar from the clock.
  form->moveTo(base::makeDate(2024, 4, 30));
  openBook([&](AccountBookForm& f) {
    // said() returns what was spoken since its previous call. A bare call like this one drops the
    // opening speech so that the next check sees just the effect of the key.
    said();
    host.press(kNew);
    EXPECT_EQ(f.entryMode, EntryMode::New);
    EXPECT_FALSE(f.sideList.visible());
    EXPECT_TRUE(f.okButton.visible() && f.cancelButton.visible());
    EXPECT_TRUE(f.itemField.hasFocus());
    EXPECT_EQ(f.dateField.text(), u"2024/04/30") << "the date of the main window's calendar";
    EXPECT_EQ(said(), std::vector<std::u16string>{u"品名\r\n"});
    EXPECT_TRUE(f.menu.save.enabled() && f.menu.fromHistory.enabled());
    EXPECT_FALSE(f.menu.newEntry.enabled() || f.menu.today.enabled() || f.menu.next.enabled());

    // Tab leads from item to category, date and amount. The category is typed without a check of
    // its own, and the date keeps its preset value.
    host.type(u"昼食");
    host.press(key::kTab);
    host.type(u"食費");
    host.press(key::kTab);
    EXPECT_EQ(said().back(), u"日付\r\n2024/04/30");
    // The menu follows the focused field: the two date-pasting items come on in the date field,
    // while input from the history goes off there.
    EXPECT_TRUE(f.menu.today.enabled() && f.menu.calendarDate.enabled());
    EXPECT_FALSE(f.menu.fromHistory.enabled());
    host.press(key::kTab);
    ASSERT_FALSE(host.inputMethodChanges.empty());
    // Entering the amount field turns the input method off, because an amount typed in full-width
    // digits would be refused on saving.
    EXPECT_EQ(host.inputMethodChanges.back(),
              (std::pair<const ui::Control*, bool>{&f.amountField, false}));
    host.type(u"850");
    host.press(kSave);

    EXPECT_EQ(f.entryMode, EntryMode::Browse);
    EXPECT_TRUE(f.sideList.visible());
    EXPECT_FALSE(f.okButton.visible());
    EXPECT_TRUE(f.itemField.readOnly());
    EXPECT_TRUE(f.itemField.hasFocus());
    // The focus comes back to the item field, which speaks the record number first, then the label
    // and the text. The number 1 shows that the new record has become the current one.
    EXPECT_EQ(said().back(), u"1\r\n品名\r\n昼食");
    EXPECT_TRUE(f.menu.editEntry.enabled() && f.menu.newEntry.enabled() && f.menu.next.enabled());
    EXPECT_FALSE(f.menu.save.enabled());
  });
  // Saving writes the record line and also adds the item and category names to the history files
  // of the expense side, whose names begin with "out".
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"昼食,食費,2024/04/30,850\r\n");
  EXPECT_EQ(fileText(appPath("outhinmei.dat")), u"昼食\r\n");
  EXPECT_EQ(fileText(appPath("outkategori.dat")), u"食費\r\n");
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
}

TEST_F(AccountBookFormTest, SaveNamesTheFirstProblemAndKeepsTheEntry) {
  // The rows fix the order of the checks. Blank fields come first, from item to amount, then the
  // form of the date, then the amount. The second row has both category and date blank and expects
  // the category message. The last row is one more than 2147483647, the largest 32-bit signed
  // value.
  const struct {
    std::initializer_list<std::u16string> fields;
    const char16_t* message;
  } cases[] = {
      {{u"", u"", u"", u""}, u"品名が空欄です"},
      {{u"昼食", u"", u"", u"1"}, u"カテゴリ名が空欄です"},
      {{u"昼食", u"食費", u"", u""}, u"日付が空欄です"},
      {{u"昼食", u"食費", u"2024/05/01", u""}, u"金額が空欄です"},
      {{u"昼食", u"食費", u"5月1日", u"850"}, u"日付の書き方が不正です"},
      {{u"昼食", u"食費", u"2024/02/30", u"850"}, u"日付の書き方が不正です"},
      {{u"昼食", u"食費", u"2024/05/01", u"８５０"}, u"金額欄には半角の数字を入力して下さい"},
      {{u"昼食", u"食費", u"2024/05/01", u"850円"}, u"金額欄には半角の数字を入力して下さい"},
      {{u"昼食", u"食費", u"2024/05/01", u"2147483648"}, u"金額欄には半角の数字を入力して下さい"},
  };
  openBook([&](AccountBookForm& f) {
    host.press(kNew);
    // The cases run within one entry, which shows that a refused save leaves the window ready for
    // another try without starting again.
    for (const auto& c : cases) {
      typeEntry(f, c.fields);
      f.okButton.click();
      EXPECT_EQ(messageTexts(), std::vector<std::u16string>{c.message});
      EXPECT_EQ(f.entryMode, EntryMode::New);
      // An initializer_list has no index operator, hence begin()[3] for the fourth field, the
      // amount.
      EXPECT_EQ(f.amountField.text(), c.fields.begin()[3]) << "the typed text stays";
    }
    f.cancelButton.click();
  });
  // Neither the refused saves nor the cancelled entry may leave anything in the file.
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"");
}

// In the item field a move speaks the record number and the text; in the other fields it speaks
// the text alone. A move past either end says so and then speaks the record that stays shown.
TEST_F(AccountBookFormTest, MovesSpeakTheNumberOrTheFieldAndStopAtTheEnds) {
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    said();
    f.itemField.focus();
    EXPECT_EQ(said(), std::vector<std::u16string>{u"1\r\n品名\r\n昼食"});
    // From record 1 of 3, Page Down goes to 2 and Ctrl+Page Down to 3. The last Page Down has
    // nowhere to go, so the end message comes before record 3 is spoken again.
    host.press(key::kPageDown);
    host.press(ctrl(key::kPageDown));
    host.press(key::kPageDown);
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{u"2\r\n電車", u"3\r\n夕食", u"エンド", u"3\r\n夕食"}));
    f.categoryField.focus();
    said();
    // Ctrl+Page Up reaches record 1 without the top message. The Page Up after it is already at
    // the top, so it gives the message and the category again.
    host.press(ctrl(key::kPageUp));
    host.press(key::kPageUp);
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"食費", u"トップ", u"食費"}));
    EXPECT_EQ(f.CurrentRecordNumber, 1u);
    EXPECT_TRUE(host.clickMenu(f.menu.last));
    EXPECT_EQ(f.dateField.text(), u"2024/05/03");

    host.press(kEdit);
    said();
    f.dateField.focus();
    said();
    // Records must not change under a running edit, or the typed values could end up on another
    // record. The key just makes the field speak again.
    host.press(key::kPageDown);
    EXPECT_EQ(said(), std::vector<std::u16string>{u"2024/05/03"}) << "during an entry: no move";
    EXPECT_EQ(f.CurrentRecordNumber, 3u);
    f.cancelButton.click();
  });
}

// With several records, a jump to the last one passes without the end message. With one record
// there is no distance to jump, so the message comes first, as it does for the plain key.
TEST_F(AccountBookFormTest, ControlPageDownWithOneRecordActsAsPageDown) {
  writeAccountFile("2024out.dat", u"昼食,食費,2024/05/01,850\r\n");
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    said();
    host.press(ctrl(key::kPageDown));
    host.press(ctrl(key::kPageUp));
    EXPECT_EQ(said(),
              (std::vector<std::u16string>{u"エンド", u"1\r\n昼食", u"トップ", u"1\r\n昼食"}));
  });
}

TEST_F(AccountBookFormTest, JumpRefusesWhatIsNoWholeNumberInRange) {
  writeAccountFile("2024out.dat", kThreeRecords);
  // The host answers the prompts from this queue in order. The first key press below must not use
  // up an answer, since the focus is still in the side list.
  host.inputs = {u"2.0", u"2.5", u"0", u"4", u"", std::nullopt, u"abc", u"3"};
  openBook([&](AccountBookForm& f) {
    host.press(kJump);
    EXPECT_TRUE(host.prompts.empty()) << "no moving from the side list";
    f.amountField.focus();
    // Seven answers are refused: "2.0" and "2.5" as not whole, 0 and 4 as outside 1 to 3, and the
    // empty, cancelled and "abc" answers as no number. Even "2.0" fails, although its value is
    // whole. The eighth answer, 3, is left for the press below.
    for (int i = 0; i < 7; ++i) host.press(kJump);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::u16string>{
                  u"整数値を入力して下さい", u"整数値を入力して下さい",
                  u"1から3の範囲の数値を入れて下さい", u"1から3の範囲の数値を入れて下さい",
                  u"入力数値が不正です", u"入力数値が不正です", u"入力数値が不正です"}));
    EXPECT_EQ(f.CurrentRecordNumber, 1u);
    said();
    host.press(kJump);
    EXPECT_EQ(host.prompts.back().prompt, u"ジャンプする番号を1から3の範囲で入れて下さい");
    EXPECT_EQ(f.CurrentRecordNumber, 3u);
    EXPECT_TRUE(f.itemField.hasFocus());
    // The jump moves the focus from the amount to the item field, which speaks with its label. The
    // record is then spoken as after any move, so two texts are expected.
    EXPECT_EQ(said(), (std::vector<std::u16string>{u"3\r\n品名\r\n夕食", u"3\r\n夕食"}));
  });
}

TEST_F(AccountBookFormTest, DeletingShowsANeighbourOrSaysThereIsNoData) {
  // After a deletion the record before the deleted one is shown, or the new first record if the
  // first was deleted. Deleting 2 of 3 shows 1, "a"; deleting 1 of 3 shows 1 again, now "b";
  // deleting 3 of 3 shows 2, "b".
  const struct {
    const char16_t* file;
    size_t deleted;
    size_t shown;
    const char16_t* item;  // the item name then shown
  } cases[] = {
      {u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\n", 1, 1, u"b"},
      {u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n", 2, 1, u"a"},
      {u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n", 1, 1, u"b"},
      {u"a,x,2024/1/1,1\r\nb,x,2024/1/2,2\r\nc,x,2024/1/3,3\r\n", 3, 2, u"b"},
  };
  for (const auto& c : cases) {
    writeAccountFile("2024out.dat", c.file);
    openBook([&](AccountBookForm& f) {
      f.categoryField.focus();
      // Number and display are set together by hand, so that the deletion starts from the record
      // the case names without any move keys.
      f.CurrentRecordNumber = c.deleted;
      f.showRecord(c.deleted);
      said();
      host.press(kDelete);
      EXPECT_EQ(f.CurrentRecordNumber, c.shown);
      EXPECT_EQ(f.itemField.text(), c.item);
      // The category field had the focus, so its text "x" is what follows the number. The focus
      // moves to the item field as well, and only the first spoken text is compared here.
      EXPECT_EQ(said().front(), base::toText(static_cast<int64_t>(c.shown)) + u"\r\nx");
      EXPECT_TRUE(f.itemField.hasFocus());
    });
  }
  writeAccountFile("2024out.dat", u"a,x,2024/1/1,1\r\n");
  openBook([&](AccountBookForm& f) {
    said();
    // The focus is still in the side list here, so deleting works from there too.
    host.press(kDelete);
    EXPECT_EQ(said().front(), u"データがありません");
    EXPECT_EQ(f.itemField.text(), u"");
    EXPECT_FALSE(f.menu.deleteRecord.enabled());
  });
  // Deleting the last remaining record removes the data file instead of leaving an empty one. The
  // backup still holds the deleted line.
  EXPECT_EQ(fileText(accountFile("2024out.dat")), u"(none)");
  EXPECT_EQ(fileText(accountFile("2024out.bak")), u"a,x,2024/1/1,1\r\n");
}

TEST_F(AccountBookFormTest, EditingRewritesOnlyWhatChanged) {
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    EXPECT_TRUE(host.clickMenu(f.menu.next));
    host.press(kEdit);
    EXPECT_EQ(f.amountField.text(), u"200");
    // Saving an unchanged edit returns to browsing without a rewrite. The missing backup proves
    // it, since a rewrite leaves the former content in the .bak file.
    host.press(kSave);
    EXPECT_EQ(fileText(accountFile("2024out.bak")), u"(none)") << "nothing typed, nothing written";
    EXPECT_EQ(f.itemField.text(), u"電車");

    host.press(kEdit);
    // The record line is split at commas, so a half-width comma in a name is stored as a
    // full-width one. The amount "12.5" is accepted and stored as 12.
    typeEntry(f, {u"バス,電車", u"交通", u"2024/05/02", u"12.5"});
    host.press(kSave);
    EXPECT_EQ(f.itemField.text(), u"バス，電車") << "a comma would split the record";
  });
  EXPECT_EQ(fileText(accountFile("2024out.dat")),
            u"昼食,食費,2024/05/01,850\r\nバス，電車,交通,2024/05/02,12\r\n夕食,食費,2024/05/"
            u"03,1200\r\n");
  // The backup holds the whole file as it was before the one real change.
  EXPECT_EQ(fileText(accountFile("2024out.bak")), kThreeRecords);
}

// A request to close means two things: during an entry it cancels the entry, and while browsing it
// closes the window. The menu item and the close box are both tried, each with an entry in
// progress.
TEST_F(AccountBookFormTest, ClosingDuringAnEntryCancelsItAndKeepsTheWindowOpen) {
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    EXPECT_TRUE(host.clickMenu(f.menu.last));
    host.press(kNew);
    host.type(u"捨てる");
    EXPECT_TRUE(host.clickMenu(f.menu.backToSchedule));
    EXPECT_TRUE(host.isOpen(f));
    EXPECT_EQ(f.entryMode, EntryMode::Browse);
    EXPECT_EQ(f.CurrentRecordNumber, 3u) << "the number from before the entry";
    EXPECT_EQ(f.itemField.text(), u"夕食");

    host.press(kEdit);
    // Escape is tried from a text field and from a button, as the two could handle the key
    // differently. The casts give the list one element type.
    for (ui::Control* control :
         {static_cast<ui::Control*>(&f.amountField), static_cast<ui::Control*>(&f.okButton)}) {
      control->focus();
      host.press(key::kEscape);
      EXPECT_EQ(f.entryMode, EntryMode::Edit) << "Esc during an entry does nothing";
    }
    host.clickCloseBox();
    EXPECT_TRUE(host.isOpen(f));
    EXPECT_EQ(f.entryMode, EntryMode::Browse);
    f.dateField.focus();
    host.press(key::kEscape);
    EXPECT_FALSE(host.isOpen(f)) << "Esc while browsing closes";
  });
  EXPECT_EQ(fileText(accountFile("2024out.dat")), kThreeRecords);
}

TEST_F(AccountBookFormTest, TheOtherSideShowsItsLastRecordOrHidesTheFields) {
  // Only the expense side gets records here. The income side therefore has an empty file and shows
  // how a side without data looks.
  writeAccountFile("2024out.dat", kThreeRecords);
  openBook([&](AccountBookForm& f) {
    f.itemField.focus();
    EXPECT_TRUE(host.clickMenu(f.menu.last));
    f.sideList.focus();
    host.press(key::kDown);  // 収入: its file was made at opening
    EXPECT_EQ(f.side(), accounts::AccountSide::Income);
    EXPECT_FALSE(f.itemField.visible());
    EXPECT_FALSE(f.menu.total.enabled());
    // Coming back restores record 3, the one shown before the switch, and not the first record.
    host.press(key::kUp);
    EXPECT_TRUE(f.itemField.visible());
    EXPECT_EQ(f.CurrentRecordNumber, 3u);
    EXPECT_EQ(f.itemField.text(), u"夕食");
    EXPECT_TRUE(f.menu.total.enabled());

    host.press(key::kDown);
    // Starting an entry has to bring the hidden fields back, as there would otherwise be nothing
    // to type into.
    host.press(kNew);
    EXPECT_TRUE(f.itemField.visible());
    typeEntry(f, {u"給料", u"定期", u"2024/04/25", u"300000"});
    f.okButton.click();
  });
  // The record and its item name go to the income files, with names ending or beginning in "in",
  // because that side was chosen when the entry began.
  EXPECT_EQ(fileText(accountFile("2024in.dat")), u"給料,定期,2024/04/25,300000\r\n");
  EXPECT_EQ(fileText(appPath("inhinmei.dat")), u"給料\r\n");
}

TEST_F(AccountBookFormTest, DatesPastedFromTodayOrFromTheCalendar) {
  openBook([&](AccountBookForm& f) {
    host.press(kNew);
    f.dateField.focus();
    said();
    // The paste speaks its own message instead of the new field text. The date comes from the
    // fixture's clock, which stands at 2024/05/08.
    host.press(ctrl(key::letter('G')));
    EXPECT_EQ(f.dateField.text(), u"2024/05/08");
    EXPECT_EQ(said(), std::vector<std::u16string>{u"今日の日付を貼り付け"});

    // The handler has to be in place before Ctrl+K, because the date field is checked as soon as
    // that key press returns. Down moves to 05/15, Space returns to 05/08, Left goes to 05/07 and
    // Return takes that date.
    whenShown<CalendarPickForm>([&](CalendarPickForm& c) {
      EXPECT_EQ(c.caption(), u"カレンダー");
      EXPECT_EQ(c.calendar.date(), base::makeDate(2024, 5, 8));
      host.press(key::kDown);  // a week on
      host.press(key::kSpace);
      EXPECT_EQ(c.calendar.date(), base::makeDate(2024, 5, 8)) << "Space: back to today";
      host.press(key::kLeft);
      host.press(key::kReturn);
    });
    host.press(ctrl(key::letter('K')));
    EXPECT_EQ(f.dateField.text(), u"2024/05/07");

    // Leaving the calendar with Escape must keep the date that is already in the field.
    whenShown<CalendarPickForm>([&](CalendarPickForm&) { host.press(key::kEscape); });
    host.press(ctrl(key::letter('K')));
    EXPECT_EQ(f.dateField.text(), u"2024/05/07");
    f.cancelButton.click();
  });
}

TEST_F(AccountBookFormTest, WeekStartIsCheckedAndKeptForTheNextOpening) {
  // The file holds 0, which is none of the day numbers 1 to 7. The window then starts with Sunday
  // checked.
  ASSERT_TRUE(base::writeText(appPath("default_week.dat"), u"0\r\n"));
  openBook([&](AccountBookForm& f) {
    EXPECT_TRUE(f.menu.sunday.checked());
    EXPECT_TRUE(host.clickMenu(f.menu.monday));
    EXPECT_TRUE(f.menu.monday.checked());
    EXPECT_FALSE(f.menu.sunday.checked());
    // Monday is day 2, counted from Sunday as 1, and the same number is what the file holds after
    // closing.
    EXPECT_EQ(f.book().weekStart.day, 2);
  });
  EXPECT_EQ(fileText(appPath("default_week.dat")), u"2\r\n");
}

TEST_F(AccountBookFormTest, AFullSideTakesNoNewEntry) {
  std::u16string full;
  // 32000 lines bring the side exactly to its limit. The refusal comes when the new entry is asked
  // for, before the user has typed anything.
  for (int i = 0; i < 32000; ++i) full += u"a,x,2024/1/1,1\r\n";
  writeAccountFile("2024out.dat", full);
  openBook([&](AccountBookForm& f) {
    host.press(kNew);
    EXPECT_EQ(messageTexts(),
              std::vector<std::u16string>{u"データは32000件までしか登録できません"});
    EXPECT_EQ(f.entryMode, EntryMode::Browse);
  });
}

TEST_F(AccountBookFormTest, AFailedWriteSaysSoAndKeepsTheRecord) {
  openBook([&](AccountBookForm& f) {
    // A folder takes the place of the data file, so writing to that path fails. This has to happen
    // after opening, which would otherwise work with the folder from the start.
    std::filesystem::remove(base::toPath(accountFile("2024out.dat")));
    std::filesystem::create_directories(base::toPath(accountFile("2024out.dat")));
    host.press(kNew);
    typeEntry(f, {u"昼食", u"食費", u"2024/05/01", u"850"});
    host.press(kSave);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, u"エラー");
    // Although the write failed, the entry stays in the table and on display, so the typed data is
    // not lost with it.
    EXPECT_EQ(f.records().size(), 1u);
    EXPECT_EQ(f.itemField.text(), u"昼食");
  });
}

// The 計算 menu: each report in the report window with its title.
TEST_F(AccountBookFormTest, EveryReportOpensWithItsTitleAndText) {
  writeAccountFile("2024out.dat", kThreeRecords);
  writeAccountFile("2024in.dat", u"給料,定期,2024/04/25,300000\r\n小遣い,臨時,2024/05/06,5000\r\n");
  // This answers the range prompt, with one date in each accepted form. The range covers the first
  // two expenses, 850 + 200 = 1050.
  host.inputs.push_back(u"20240501 2024/05/02");
  openBook([&](AccountBookForm& f) {
    // The expenses are 850 + 200 + 1200 = 2250 and the income is 300000 + 5000 = 305000, which
    // leaves 302750. This week starts on Sunday 2024/05/05, as today is Wednesday 05/08. The
    // expense of 05/03 therefore falls outside it, while the income of 05/06 counts.
    const struct {
      ui::MenuItem& item;
      const char16_t* title;
      std::u16string text;
    } cases[] = {
        {f.menu.total, u"合計金額", u"2250"},
        {f.menu.categoryTotals, u"カテゴリ別集計", u"食費 2050\r\n交通 200\r\n合計     2250"},
        {f.menu.monthlyTotals, u"月別集計", u"2024年\r\n5月       2250\r\n合計     2250"},
        {f.menu.weekTotal, u"今週の合計", u"0"},
        {f.menu.rangeTotal, u"指定範囲の合計", u"1050"},
        {f.menu.balance, u"収支の合計金額", u"支出　2250\r\n収入　305000\r\n収支　302750\r\n"},
        {f.menu.monthlyBalance, u"月別の収支",
         u"2024年\r\n4月\r\n収入　300000\r\n収支　300000\r\n5月\r\n支出　2250\r\n収入　5000\r\n"
         u"収支　2750\r\n総支出　2250\r\n総収入　305000\r\n収支　302750"},
        {f.menu.weekBalance, u"今週の収支", u"支出　0\r\n収入　5000\r\n収支　5000"},
    };
    for (const auto& c : cases) {
      std::u16string shownTitle, shownText;
      // The texts are copied while the report window is open and compared after the menu click has
      // returned.
      whenShown<ReportForm>([&](ReportForm& r) {
        shownTitle = r.caption();
        shownText = r.reportText.text();
        EXPECT_EQ(r.heading.text(), r.caption());
      });
      EXPECT_TRUE(host.clickMenu(c.item));
      EXPECT_EQ(shownTitle, c.title);
      EXPECT_EQ(shownText, c.text) << base::toUtf8(c.item.name());
    }
  });
  EXPECT_EQ(host.prompts.back().prompt, u"日付をスペースを挟んで指定して下さい");
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
}

TEST_F(AccountBookFormTest, DateReportsStopAtABadDateOrABadRange) {
  // The second record's date has no year and cannot be read. One such record is enough to stop a
  // report that depends on dates.
  writeAccountFile("2024out.dat", u"昼食,食費,2024/05/01,850\r\n古い,食費,5月1日,1\r\n");
  host.inputs = {u"2024/05/01", u"", u"2024/05/01 2024/05/31"};
  openBook([&](AccountBookForm& f) {
    for (ui::MenuItem* item :
         {&f.menu.monthlyTotals, &f.menu.weekTotal, &f.menu.monthlyBalance, &f.menu.weekBalance,
          &f.menu.rangeTotal, &f.menu.rangeTotal, &f.menu.rangeTotal}) {
      EXPECT_TRUE(host.clickMenu(*item)) << base::toUtf8(item->name());
    }
    // Seven clicks give six messages. The first four reports each stop at the bad record. Of the
    // three range answers, one passes without a message, one is refused as a bad range, and the
    // complete range gets as far as the bad record.
    EXPECT_EQ(messageTexts(), (std::vector<std::u16string>{
                                  u"日付のデータが不正です", u"日付のデータが不正です",
                                  u"日付のデータが不正です", u"日付のデータが不正です",
                                  u"日付の指定に誤りがあります", u"日付のデータが不正です"}));
    // A report that stops must not open an empty or partial report window.
    EXPECT_EQ(std::count(host.modalForms.begin(), host.modalForms.end(), u"ReportForm"), 0);
  });
}

}  // namespace
}  // namespace app::testing
