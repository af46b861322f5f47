/*
 * Tests the anniversary window through the headless main window: each test starts on a fixed date,
 * usually with a prepared birthday.dat, and most open the window with Shift+F3 and work it by key
 * presses. The checks look at what comes out: spoken texts, message boxes, the bytes in the file
 * and the main window's notices box. Calling said() takes the speech gathered so far, so tests
 * also call it and ignore the result to drop speech they do not check.
 */
#include "app/reminders/anniversary_form.h"

#include <gtest/gtest.h>

#include "app/main/main_form_fixture.h"
#include "app/reminders/anniversary_menu.h"

namespace app::reminders {
namespace {

using Texts = std::vector<std::u16string>;

// The table belongs to the fixture and its path is fixed at construction, so every window opened
// in a test works on the same records.
class AnniversaryWindowTest : public main::testing::MainFormTest {
 protected:
  void connect() override { connectAnniversaries(form->seam(features), *application, *table); }
  // Starts on `today` with anniversaries switched on and birthday.dat
  // holding `lines`.
  void startWith(const std::u16string& lines, base::Date today = base::makeDate(2024, 5, 7)) {
    // Written before start, because connecting the anniversaries reads the table at once. Empty
    // lines mean no file at all.
    if (!lines.empty()) writeNote(u"birthday.dat", lines);
    setOptions({2, 6, 11});
    start(today);
    said();
  }
  // Opens the window with Shift+F3; `script` works it.
  void openWindow(std::function<void(AnniversaryForm&)> script) {
    // The form exists only while the menu handler runs, so the checks on it have to be in the
    // script; after this call the window is closed.
    ui::headless::openWindow<AnniversaryForm>(
        host, [&] { host.press(ui::shift(ui::key::function(3))); }, std::move(script));
  }
  void fill(AnniversaryForm& w, const std::u16string& name, const std::u16string& honorific,
            const std::u16string& date, const std::u16string& comment) {
    w.nameBox.setText(name);
    w.honorificBox.setText(honorific);
    w.dateBox.setText(date);
    w.commentBox.setText(comment);
  }
  Texts messageTexts() const {
    Texts texts;
    for (const auto& m : host.messages) texts.push_back(m.text);
    return texts;
  }
  std::optional<std::string> birthdayFile() const { return note(u"birthday.dat"); }

  std::unique_ptr<AnniversaryTable> table =
      std::make_unique<AnniversaryTable>(base::fromPath(folder_ / "yorozu") + base::kPathSeparator);
};

TEST_F(AnniversaryWindowTest, StartUpPutsTodaysAnniversariesAtTheTopOfTheNoticesBox) {
  // 7 May 2024 is 44 years after 1980/05/07. *05-2-1 is the second Sunday of May, which is the
  // 12th, so it is left out at first.
  startWith(u"田中,さん,1980/05/07,歳のお誕生日です\r\n母,,*05-2-1,\r\n");
  EXPECT_TRUE(form->noticesBox.visible());
  EXPECT_EQ(form->noticesBox.text(), u"田中さん44歳のお誕生日です\r\n");
  // Focus has to leave the calendar so that coming back to it speaks the date again.
  form->dailyPane.focus();
  said();
  form->calendar.focus();
  EXPECT_EQ(said(), Texts{u"2024年 5月 7日 火曜日 今日の日付\r\n\r\n\r\n\r\n\r\n\r\n"
                          u"田中さん44歳のお誕生日です\r\n"});
  // A date move composes the box anew: the second Sunday of May.
  form->moveTo(base::makeDate(2024, 5, 12));
  // A rule holds no year, so no number of years follows the name.
  EXPECT_EQ(form->noticesBox.text(), u"母\r\n");
  form->moveTo(base::makeDate(2024, 5, 13));
  EXPECT_FALSE(form->noticesBox.visible());
  EXPECT_FALSE(form->noticesBox.enabled());
}

// Options are left alone here, although a record is due on the starting date.
TEST_F(AnniversaryWindowTest, SwitchedOffNothingIsAnnounced) {
  writeNote(u"birthday.dat", u"田中,さん,1980/05/07,歳のお誕生日です\r\n");
  start(base::makeDate(2024, 5, 7));
  EXPECT_FALSE(form->noticesBox.visible());
  EXPECT_EQ(form->noticesBox.text(), u"");
}

TEST_F(AnniversaryWindowTest, TheWindowListsTheRecordsAndEachControlSpeaks) {
  startWith(u"田中,さん,1980/05/07,歳のお誕生日です\r\n母,,*05-2-1,\r\n");
  openWindow([&](AnniversaryForm& w) {
    EXPECT_EQ(w.caption(), u"お誕生日設定");
    EXPECT_EQ(w.anniversaryList.items(),
              (Texts{u"田中さん5月7日コメント: 歳のお誕生日です", u"母5月の第2日曜日コメント: "}));
    EXPECT_EQ(w.honorificBox.items(), (Texts{u"", u"さん", u"君", u"ちゃん", u"様"}));
    EXPECT_EQ(w.commentBox.items(),
              (Texts{u"", u"歳のお誕生日です", u"回目のお誕生日です", u"回目の結婚記念日です"}));
    EXPECT_EQ(w.honorificBox.selectedIndex(), 0);
    EXPECT_EQ(w.commentBox.selectedIndex(), 0);
    said();
    // The name box already has the focus, so this text is heard only when focus returns at the
    // end.
    w.nameBox.setText(u"鈴木");
    host.press(ui::key::kTab);
    host.press(ui::key::kTab);
    host.press(ui::key::kTab);
    host.press(ui::key::kTab);
    // On the first visit no line is selected and only the heading is spoken; the second visit adds
    // this line.
    w.anniversaryList.setSelectedIndex(1);
    host.press(ui::shift(ui::key::kTab));
    host.press(ui::key::kTab);
    w.nameBox.focus();
    EXPECT_EQ(said(), (Texts{u"敬称の入力または選択\r\n", u"記念日の日付\r\n",
                             u"コメントの入力または選択\r\n", u"記念日登録リスト\r\n",
                             u"コメントの入力または選択\r\n",
                             u"記念日登録リスト\r\n母5月の第2日曜日コメント: ", u"名前\r\n鈴木"}));
    w.close();
  });
}

TEST_F(AnniversaryWindowTest, SavingAddsTheRecordAndTheNoticesBoxFollowsOnClosing) {
  startWith(u"");
  openWindow([&](AnniversaryForm& w) {
    said();
    // The comma in the name would split the stored line into five fields, so it is kept as a
    // full-width comma.
    fill(w, u"佐藤,一郎", u"様", u"19900507", u"歳のお誕生日です");
    host.press(ui::key::function(4));
    EXPECT_EQ(said(), Texts{u"登録しました"});
    EXPECT_EQ(w.anniversaryList.items(), Texts{u"佐藤，一郎様5月7日コメント: 歳のお誕生日です"});
    EXPECT_EQ(w.focused(), &w.nameBox);
    EXPECT_EQ(w.nameBox.text(), u"");
    EXPECT_EQ(w.dateBox.text(), u"");
    EXPECT_EQ(w.honorificBox.text(), u"");
    EXPECT_EQ(w.commentBox.text(), u"");
    EXPECT_EQ(w.commentBox.selectedIndex(), 0);
    host.press(ui::key::function(4));  // nothing typed
    ASSERT_TRUE(host.clickMenu(w.menu.back));
  });
  // The one message comes from the second F4: with date and name both empty, the date is refused
  // first.
  EXPECT_EQ(messageTexts(), Texts{u"日付が不正です"});
  EXPECT_EQ(birthdayFile(), base::encodeText(u"佐藤，一郎,様,1990/05/07,歳のお誕生日です\r\n"));
  // 2024 - 1990 gives 34; the box was composed again by onClosing.
  EXPECT_EQ(form->noticesBox.text(), u"佐藤，一郎様34歳のお誕生日です\r\n");
  EXPECT_TRUE(form->noticesBox.visible());
}

TEST_F(AnniversaryWindowTest, RefusalsComeInTheirOrderAndKeepWhatWasTyped) {
  startWith(u"");
  openWindow([&](AnniversaryForm& w) {
    // 1980 fails the shape check. 19800230 passes it, so the missing name is reported, and with a
    // name 30 February is refused. *13-1-1 has the length of a rule but no such month.
    struct Case {
      std::u16string name;
      std::u16string date;
      std::u16string message;
    } cases[] = {
        {u"", u"1980", u"日付が不正です"},
        {u"", u"19800230", u"名前が入力されていません"},
        {u"田中", u"19800230", u"日付が不正です"},
        {u"田中", u"*13-1-1", u"日付が不正です"},
    };
    for (const auto& c : cases) {
      host.messages.clear();
      fill(w, c.name, u"", c.date, u"");
      w.save();
      EXPECT_EQ(messageTexts(), Texts{c.message}) << base::toUtf8(c.date);
      EXPECT_EQ(w.dateBox.text(), c.date);
    }
    w.dateBox.focus();
    // Typing into a full box must change neither text nor caret, at the start, in the middle and
    // at the end.
    for (const size_t caret : {size_t{0}, size_t{4}, size_t{8}}) {  // eight characters at most
      w.dateBox.setText(u"19800507");
      w.dateBox.setSelection(caret);
      host.type(u"2");
      EXPECT_EQ(w.dateBox.text(), u"19800507") << caret;
      EXPECT_EQ(w.dateBox.selStart(), caret);
    }
  });
  EXPECT_FALSE(birthdayFile());
}

TEST_F(AnniversaryWindowTest, EditingReplacesTheEditedRecordAndKeepsTheOthers) {
  startWith(
      u"田中,さん,1980/05/07,歳のお誕生日です\r\n母,,*05-2-1,\r\n犬,ちゃん,2020/10/"
      u"10,歳のお誕生日です\r\n");
  openWindow([&](AnniversaryForm& w) {
    w.anniversaryList.focus();
    host.press(ui::key::kDown);  // the first entry
    host.press(ui::key::kReturn);
    EXPECT_EQ(w.focused(), &w.nameBox);
    EXPECT_EQ(w.nameBox.text(), u"田中");
    EXPECT_EQ(w.honorificBox.text(), u"さん");
    EXPECT_EQ(w.dateBox.text(), u"19800507");
    EXPECT_EQ(w.commentBox.text(), u"歳のお誕生日です");
    // Another line selected meanwhile is not the one replaced.
    w.anniversaryList.setSelectedIndex(2);
    w.dateBox.setText(u"19800508");
    host.press(ui::key::function(4));
    EXPECT_EQ(w.anniversaryList.items(),
              (Texts{u"田中さん5月8日コメント: 歳のお誕生日です", u"母5月の第2日曜日コメント: ",
                     u"犬ちゃん10月10日コメント: 歳のお誕生日です"}));
    w.anniversaryList.setSelectedIndex(1);
    host.press(ui::ctrl(ui::key::letter('E')));  // a rule is shown as stored
    EXPECT_EQ(w.dateBox.text(), u"*05-2-1");
    // Closing with an edit still open writes nothing, so the file holds just the one changed date.
    w.close();
  });
  EXPECT_EQ(birthdayFile(),
            base::encodeText(u"田中,さん,1980/05/08,歳のお誕生日です\r\n母,,*05-2-1,\r\n"
                             u"犬,ちゃん,2020/10/10,歳のお誕生日です\r\n"));
}

TEST_F(AnniversaryWindowTest, EscapeClearsWhatIsTypedAndEndsEditing) {
  startWith(u"母,,*05-2-1,\r\n");
  openWindow([&](AnniversaryForm& w) {
    w.nameBox.focus();
    said();
    host.press(ui::key::kEscape);  // nothing to clear
    EXPECT_TRUE(said().empty());
    EXPECT_TRUE(host.isOpen(w));
    w.anniversaryList.setSelectedIndex(0);
    host.press(ui::ctrl(ui::key::letter('E')));
    said();
    // Escape is pressed in another box than the one editing starts in, since each box handles it
    // itself.
    w.commentBox.focus();
    said();
    host.press(ui::key::kEscape);
    EXPECT_EQ(said(), Texts{u"編集クリア"});
    EXPECT_EQ(w.nameBox.text(), u"");
    EXPECT_EQ(w.dateBox.text(), u"");
    fill(w, u"父", u"", u"*06-3-1", u"");
    host.press(ui::key::function(4));  // added, not replaced
    // Two entries show that Escape ended the edit; a replacement would have left one.
    EXPECT_EQ(w.anniversaryList.count(), 2u);
    w.close();
  });
}

TEST_F(AnniversaryWindowTest, DeletingIsSilentUntilTheLastRecordGoes) {
  startWith(u"田中,さん,1980/05/07,歳のお誕生日です\r\n母,,*05-2-1,\r\n");
  openWindow([&](AnniversaryForm& w) {
    host.press(ui::ctrl(ui::key::letter('D')));  // nothing selected
    EXPECT_EQ(w.anniversaryList.count(), 2u);
    w.anniversaryList.setSelectedIndex(0);
    said();
    host.press(ui::ctrl(ui::key::letter('D')));
    EXPECT_TRUE(said().empty());
    EXPECT_EQ(w.anniversaryList.items(), Texts{u"母5月の第2日曜日コメント: "});
    EXPECT_EQ(w.anniversaryList.selectedIndex(), 0);
    // Bytes written out here check the encoding without relying on base::encodeText.
    EXPECT_EQ(birthdayFile(), std::string("\x95\xEA,,*05-2-1,\r\n"));
    host.press(ui::ctrl(ui::key::letter('D')));
    EXPECT_EQ(said(), Texts{u"記念日リストを削除しました"});
    EXPECT_FALSE(birthdayFile());
    w.close();
  });
  // The box of today follows the deletions when the window closes.
  EXPECT_FALSE(form->noticesBox.visible());
}

TEST_F(AnniversaryWindowTest, TheHundredAndFirstRecordIsRefused) {
  std::u16string lines;
  for (int i = 1; i <= 100; ++i) lines += u"n" + base::toText(i) + u",,2000/01/01,\r\n";
  startWith(lines);
  openWindow([&](AnniversaryForm& w) {
    fill(w, u"百一", u"", u"20000101", u"");
    host.press(ui::key::function(4));
    // The refusal comes before the boxes are emptied, so the typed name survives.
    EXPECT_EQ(w.nameBox.text(), u"百一");
    w.close();
  });
  EXPECT_EQ(messageTexts(), Texts{u"記念日は100件までしか登録できません"});
  EXPECT_EQ(base::readLines(notePath(u"birthday.dat"))->size(), 100u);
}

TEST_F(AnniversaryWindowTest, OnlyTheDefaultHolderShowsAnniversaries) {
  ASSERT_TRUE(base::writeText(appPath("holder.dat"), u"A\r\n"));
  std::filesystem::create_directories(folder_ / "A");
  startWith(u"田中,さん,1980/05/07,歳のお誕生日です\r\n");
  form->switchHolder(1);
  EXPECT_FALSE(form->noticesBox.visible());
  openWindow([&](AnniversaryForm& w) {
    // Due on the same day, yet the box stays hidden while holder 1 is shown.
    fill(w, u"鈴木", u"", u"20000507", u"");
    host.press(ui::key::function(4));
    w.close();
  });
  EXPECT_FALSE(form->noticesBox.visible());
  // birthday.dat stays in the default holder's folder.
  EXPECT_EQ(base::readLines(notePath(u"birthday.dat"))->size(), 2u);
  form->switchHolder(0);
  // 2024 - 2000 gives 24, shown with nothing after it because the comment is empty.
  EXPECT_EQ(form->noticesBox.text(), u"田中さん44歳のお誕生日です\r\n鈴木24\r\n");
}

}  // namespace
}  // namespace app::reminders
