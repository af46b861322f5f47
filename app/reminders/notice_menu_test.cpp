// The notices box of the main window: composed at start-up and on every date
// move while notices are switched on, read after the day's notes, and brought
// up to date when the notice editor closes.
#include <gtest/gtest.h>

#include "app/reminders/anniversary_form.h"
#include "app/reminders/anniversary_menu.h"
#include "app/reminders/notice_editor_form.h"
#include "app/reminders/notices_fixture.h"

namespace app::reminders::testing {
namespace {

using base::makeDate;
using Lines = std::vector<std::u16string>;

// The notice day comes first and the noted day second: 5 August less 2 August gives the "3日後は" in
// the text below.
constexpr char16_t kAugustFifth[] = u"20010802,20010805,20010805.txt,2001年8月2日,2001年8月5日";
constexpr char16_t kAugustFifthText[] =
    u"2001年8月5日の予定を2001年8月2日にお知らせ\r\n3日後は\r\n花火大会\r\n";

class NoticesBoxTest : public NoticesTest {
 protected:
  // Note and list are on disk before a test calls start(), because the lists are read at start-up.
  NoticesBoxTest() {
    writeNote(u"20010805.txt", u"花火大会\r\n");
    writeList(NoteKind::Daily, {kAugustFifth});
  }
  // Moves the calendar by the date prompt, as a user does.
  void moveByPrompt(const std::u16string& date) {
    // The answer is queued before Return is pressed, since the prompt takes it during that key
    // press.
    form->calendar.focus();
    host.inputs.push_back(date);
    host.press(ui::key::kReturn);
  }
  bool boxShown() const { return form->noticesBox.visible() && form->noticesBox.enabled(); }
};

// Only the daily note exists for this date; the run of line ends in the expected speech stands
// between it and the notices.
TEST_F(NoticesBoxTest, StartUpComposesTodaysNoticesAndReadsThemAfterTheNotes) {
  setOptions({2, 6, 7});
  writeNote(u"20010802.txt", u"会議\r\n");
  start(makeDate(2001, 8, 2));
  EXPECT_EQ(form->noticesBox.text(), kAugustFifthText);
  EXPECT_TRUE(boxShown());
  EXPECT_EQ(lastSaid(),
            std::u16string(u"2001年 8月 2日 木曜日 今日の日付\r\n会議\r\n\r\n\r\n\r\n\r\n\r\n") +
                kAugustFifthText);
}

// The list holds a notice due on this very date, so the empty box can only come from the switch.
TEST_F(NoticesBoxTest, NoticesSwitchedOffLeaveTheBoxHiddenAndEmpty) {
  start(makeDate(2001, 8, 2));  // the default flags
  EXPECT_EQ(form->noticesBox.text(), u"");
  EXPECT_FALSE(boxShown());
}

// Starts on a day without a notice, moves to the notice day, then one day right to 3 August, which
// no record names, so the box must empty and hide again.
TEST_F(NoticesBoxTest, EveryDateMoveComposesTheBoxOfTheNewDate) {
  setOptions({2, 6, 7});
  start(makeDate(2001, 7, 31));
  EXPECT_FALSE(boxShown());
  moveByPrompt(u"20010802");
  EXPECT_EQ(form->noticesBox.text(), kAugustFifthText);
  EXPECT_TRUE(boxShown());
  EXPECT_TRUE(lastSaid().ends_with(kAugustFifthText));
  host.press(ui::key::kRight);
  EXPECT_EQ(form->noticesBox.text(), u"");
  EXPECT_FALSE(boxShown());
}

// The options differ from the start-up test only by 12, and the heading line with both dates is
// gone.
TEST_F(NoticesBoxTest, WithoutDatesTheBoxHoldsOnlyDistanceAndNote) {
  setOptions({2, 6, 7, 12});
  start(makeDate(2001, 8, 2));
  EXPECT_EQ(form->noticesBox.text(), u"3日後は\r\n花火大会\r\n");
}

TEST_F(NoticesBoxTest, AnotherHolderShowsNoNotices) {
  setOptions({2, 6, 7});
  // The other holder has the noted day's note too.
  std::filesystem::create_directories(folder_ / "A");
  // With the note present under A as well, a missing note can't be what keeps the box empty.
  ASSERT_TRUE(
      base::writeText(appPath("A") + base::kPathSeparator + u"20010805.txt", u"花火大会\r\n"));
  ASSERT_TRUE(base::writeText(appPath("holder.dat"), u"A\r\n"));
  // Starting two days early makes the box for 2 August be composed after the switch of holder.
  start(makeDate(2001, 7, 31));
  form->switchHolder(1);
  moveByPrompt(u"20010802");
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(form->noticesBox.text(), u"");
}

// The notice registered in the editor falls on the date already shown, 6 August less 3 days being
// 3 August, so the box has to change without any date move.
TEST_F(NoticesBoxTest, ShiftF4OpensTheEditorAndItsChangesShowWhenItCloses) {
  setOptions({2, 6, 7});
  start(makeDate(2001, 7, 31));
  moveByPrompt(u"20010803");
  EXPECT_FALSE(boxShown());
  // The script is queued before Shift+F4 because the editor is modal: it runs while the window is
  // open and must close it for the key press to return.
  host.modalScripts.push_back([&](ui::Form& window) {
    auto& editor = dynamic_cast<NoticeEditorForm&>(window);
    editor.dateEntry.setText(u"20010803");
    editor.contentBox.setText(u"打ち合わせ");
    host.press(ui::key::function(2));
    editor.dateEntry.setText(u"20010806");
    editor.contentBox.setText(u"旅行");
    host.press(ui::key::function(2));
    // The date entry still holds 6 August, so the days count applies to that note and not to the
    // first one.
    editor.daysEntry.setText(u"3");
    host.press(ui::key::function(4));
    editor.close();
  });
  host.press(ui::shift(ui::key::function(4)));
  EXPECT_EQ(host.modalForms, Lines{u"NoticeEditorForm"});
  EXPECT_EQ(form->dailyPane.text(), u"打ち合わせ\r\n");
  const std::u16string notices =
      u"2001年8月6日の予定を2001年8月3日にお知らせ\r\n3日後は\r\n旅行\r\n";
  EXPECT_EQ(form->noticesBox.text(), notices);
  EXPECT_TRUE(boxShown());
  // The calendar gets the focus back and reads the date as it is now.
  EXPECT_EQ(lastSaid(), u"2001年 8月 3日 金曜日\r\n打ち合わせ\r\n\r\n\r\n\r\n\r\n\r\n" + notices);
}

// The refresh after the editor reloads the yearly pane, which the user left alone, but must not
// overwrite the unsaved typing in the daily pane.
TEST_F(NoticesBoxTest, APaneTheUserChangedKeepsItsTextAfterTheEditor) {
  writeNote(u"0731.txt", u"古い年別\r\n");
  start(makeDate(2001, 7, 31));
  form->dailyPane.focus();
  host.type(u"書きかけ");
  host.modalScripts.push_back([&](ui::Form& window) {
    auto& editor = dynamic_cast<NoticeEditorForm&>(window);
    // Index 1 is the yearly kind, second in the pane order, so the date entry takes mmdd.
    editor.kindList.setSelectedIndex(1);
    editor.dateEntry.setText(u"0731");
    editor.contentBox.setText(u"新しい年別");
    host.press(ui::key::function(2));
    editor.close();
  });
  host.press(ui::shift(ui::key::function(4)));
  EXPECT_EQ(form->dailyPane.text(), u"書きかけ");
  EXPECT_TRUE(form->notes().changed(core::Pane::Daily));
  EXPECT_EQ(form->yearlyPane.text(), u"新しい年別\r\n");
  EXPECT_FALSE(form->notes().changed(core::Pane::Yearly));
}

// The box as the program composes it: the anniversaries of the date at its
// top, then its notices.
class AnniversariesAndNoticesTest : public NoticesBoxTest {
 protected:
  // Notices are connected first and anniversaries second, on the same window features, so the box
  // is composed from both.
  void connect() override {
    NoticesBoxTest::connect();
    connectAnniversaries(form->seam(features), *application, anniversaries);
  }
  AnniversaryTable anniversaries{base::fromPath(folder_ / "yorozu") + base::kPathSeparator};
  // One birthday on each of the two dates used below, so a box composed for the wrong date shows
  // the wrong name. The second line leaves its second field empty, and nothing appears between 母
  // and the age.
  static constexpr char16_t kBirthdays[] =
      u"田中,さん,1980/08/02,歳のお誕生日です\r\n母,,1970/07/31,歳のお誕生日です\r\n";
};

// The ages follow from the shown year: 2001 less 1980 is 21, and 2001 less 1970 is 31. On 31 July
// no notice is due, which leaves the anniversary alone in the box.
TEST_F(AnniversariesAndNoticesTest, AnniversariesComeFirstThenTheNotices) {
  setOptions({2, 6, 7, 11});
  writeNote(u"birthday.dat", kBirthdays);
  start(makeDate(2001, 8, 2));
  const std::u16string box = std::u16string(u"田中さん21歳のお誕生日です\r\n") + kAugustFifthText;
  EXPECT_EQ(form->noticesBox.text(), box);
  EXPECT_TRUE(lastSaid().ends_with(box));
  moveByPrompt(u"20010731");
  EXPECT_EQ(form->noticesBox.text(), u"母31歳のお誕生日です\r\n");
}

// Today is 31 July while the calendar shows 2 August, so a refresh that used today's date would
// bring up 母 in place of 田中.
TEST_F(AnniversariesAndNoticesTest, EitherWindowClosingComposesTheWholeBoxForTheShownDate) {
  setOptions({2, 6, 7, 11});
  writeNote(u"birthday.dat", kBirthdays);
  start(makeDate(2001, 7, 31));
  moveByPrompt(u"20010802");
  const std::u16string box = std::u16string(u"田中さん21歳のお誕生日です\r\n") + kAugustFifthText;
  // After the notice editor: the shown date's anniversaries, not today's.
  host.modalScripts.push_back([](ui::Form& window) { window.close(); });
  host.press(ui::shift(ui::key::function(4)));
  EXPECT_EQ(form->noticesBox.text(), box);
  // After the anniversary window: its notices stay below the anniversaries.
  host.modalScripts.push_back([&](ui::Form& window) {
    auto& anniversaryWindow = dynamic_cast<AnniversaryForm&>(window);
    // Only name and date are filled in, so the new line is just the name and 2001 less 1991,
    // "鈴木10", below the anniversary already listed.
    anniversaryWindow.nameBox.setText(u"鈴木");
    anniversaryWindow.dateBox.setText(u"19910802");
    host.press(ui::key::function(4));
    window.close();
  });
  host.press(ui::shift(ui::key::function(3)));
  EXPECT_EQ(form->noticesBox.text(),
            std::u16string(u"田中さん21歳のお誕生日です\r\n鈴木10\r\n") + kAugustFifthText);
}

}  // namespace
}  // namespace app::reminders::testing
