/*
 * Checks the reminder settings window against the two files behind it, alarm.dat for the switches
 * and sound.dat for names, time and minutes, and against the main form's three timers. A test
 * first puts the files in the state it needs, then calls start() and works on the window in an
 * openSettings script, which ends by closing it. What was stored or armed is mostly checked after
 * the window has gone.
 */
#include "app/reminders/alarm_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/reminders/reminders_fixture.h"

namespace app::reminders::testing {
namespace {

using reminders::AlarmForm;
using ui::key::kDown;
using ui::key::kReturn;
using ui::key::kSpace;
using ui::key::kTab;

// The length is given because the string contains zero bytes; without it the text would end at the
// first one.
const std::string kAllOn("\x01\x00\x01\x00\x01\x00", 6);
const std::string kAllOff(6, '\0');
// One value per line: alarm file, chime file, timer file, alarm time, countdown minutes.
const std::string kSoundDat = "alarm.wav\r\nchime.mid\r\ntimer.wav\r\n07:05:00\r\n1.5\r\n";

class AlarmFormTest : public RemindersTest {
 protected:
  // Only writes the files and leaves start() to the tests, so that they can replace or remove them
  // before the program reads them.
  void SetUp() override { writeSettings(kAllOn, kSoundDat); }
  std::optional<std::string> file(const char* name) const { return base::readBytes(appPath(name)); }
  void press(int key, int times = 1) {
    for (int i = 0; i < times; ++i) host.press(key);
  }
};

TEST_F(AlarmFormTest, OpensWithTheStoredSettings) {
  start();
  openSettings([&](AlarmForm& f) {
    EXPECT_EQ(f.caption(), u"アラームとタイマー設定");
    EXPECT_TRUE(f.alarmCheck.checked());
    EXPECT_TRUE(f.chimeCheck.checked());
    EXPECT_TRUE(f.timerCheck.checked());
    ASSERT_EQ(f.hourList.count(), 24u);
    EXPECT_EQ(f.hourList.items().front(), u"0時");
    EXPECT_EQ(f.hourList.items().back(), u"23時");
    ASSERT_EQ(f.minuteList.count(), 60u);
    EXPECT_EQ(f.minuteList.items().back(), u"59分");
    EXPECT_EQ(f.hourList.selectedItem(), u"7時");
    EXPECT_EQ(f.minuteList.selectedItem(), u"5分");
    EXPECT_EQ(f.alarmFileBox.text(), u"alarm.wav");
    EXPECT_EQ(f.chimeFileBox.text(), u"chime.mid");
    EXPECT_EQ(f.minutesBox.text(), u"1.5");
    EXPECT_EQ(f.timerFileBox.text(), u"timer.wav");
    // The casts give the list one common element type, which the compiler cannot deduce from lists
    // and text boxes mixed.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&f.hourList), static_cast<ui::Control*>(&f.minuteList),
          static_cast<ui::Control*>(&f.alarmFileBox), static_cast<ui::Control*>(&f.chimeFileBox),
          static_cast<ui::Control*>(&f.minutesBox), static_cast<ui::Control*>(&f.timerFileBox)}) {
      EXPECT_TRUE(c->visible() && c->enabled()) << base::toUtf8(c->name());
    }
    f.close();
  });
}

TEST_F(AlarmFormTest, ACheckBoxShowsItsControlsWithTheStoredValuesOrEmptiesAndHidesThem) {
  writeSettings(kAllOff, kSoundDat);
  start();
  openSettings([&](AlarmForm& f) {
    EXPECT_EQ(f.hourList.count(), 0u);
    EXPECT_EQ(f.alarmFileBox.text(), u"");
    EXPECT_EQ(f.minutesBox.text(), u"");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&f.hourList), static_cast<ui::Control*>(&f.alarmFileBox),
          static_cast<ui::Control*>(&f.chimeFileBox), static_cast<ui::Control*>(&f.minutesBox)}) {
      EXPECT_FALSE(c->visible() || c->enabled()) << base::toUtf8(c->name());
    }
    // The alarm's box has the focus from the start, so Space ticks it without any movement.
    EXPECT_EQ(host.focused(), &f.alarmCheck);
    press(kSpace);
    EXPECT_TRUE(f.hourList.visible() && f.minuteList.enabled() && f.alarmFileBox.visible());
    EXPECT_EQ(f.hourList.selectedItem(), u"7時");
    EXPECT_EQ(f.minuteList.selectedItem(), u"5分");
    EXPECT_EQ(f.alarmFileBox.text(), u"alarm.wav");
    // Unsaved typing goes when the box is unticked: the controls are emptied, while the stored
    // name remains untouched in the settings.
    f.alarmFileBox.setText(u"typed.wav");
    press(kSpace);
    EXPECT_EQ(f.hourList.count(), 0u);
    EXPECT_EQ(f.alarmFileBox.text(), u"");
    EXPECT_FALSE(f.alarmFileBox.visible());

    f.timerCheck.focus();
    press(kSpace);
    EXPECT_EQ(f.minutesBox.text(), u"1.5");
    EXPECT_EQ(f.timerFileBox.text(), u"timer.wav");
    f.chimeCheck.focus();
    press(kSpace);
    EXPECT_EQ(f.chimeFileBox.text(), u"chime.mid");
    f.close();
  });
}

TEST_F(AlarmFormTest, SetByKeyboardStoresBothFilesAndArmsTheTimers) {
  // Without the files every switch starts off and no time is selected, so each Space below ticks
  // its box and the Down keys count from before the first entry: 8 presses reach index 7, 6
  // presses reach index 5.
  base::removeFile(appPath("alarm.dat"));
  base::removeFile(appPath("sound.dat"));
  start();
  openSettings([&](AlarmForm& f) {
    press(kSpace);    // アラーム
    press(kTab);      // hour list
    press(kDown, 8);  // 7時
    press(kTab);      // minute list
    press(kDown, 6);  // 5分
    press(kTab);
    host.type(u"C:\\音\\alarm.wav");
    press(kTab);  // ３０分おきに音を鳴らす
    press(kSpace);
    press(kTab);
    host.type(u"C:\\My Sounds\\鐘.mid");
    press(kTab);  // タイマーを使用する
    press(kSpace);
    press(kTab);
    host.type(u"1.5");
    press(kTab);
    host.type(u"タイマー.wav");
    // The focus is in a text box, so Enter reaches 設定 as the window's default button.
    press(kReturn);  // 設定
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_TRUE(host.messages.empty()) << ui::headless::describe(host.messages);
  EXPECT_EQ(file("alarm.dat"), kAllOn);
  // The names are stored in Shift_JIS, for example 89 B9 for 音. The literal is broken before the
  // "C" because a hex escape runs on through every hex digit and would swallow that letter. The
  // chosen 7時 and 5分 become 07:05:00.
  EXPECT_EQ(file("sound.dat"), std::string("C:\\\x89\xB9\\alarm.wav\r\n"
                                           "C:\\My Sounds\\\x8F\xE0.mid\r\n"
                                           "\x83^\x83"
                                           "C\x83}\x81[.wav\r\n"
                                           "07:05:00\r\n"
                                           "1.5\r\n"));
  EXPECT_TRUE(form->alarmTimer.enabled());
  EXPECT_TRUE(form->chimeTimer.enabled());
  EXPECT_TRUE(form->countdownTimer.enabled());
}

TEST_F(AlarmFormTest, UncheckingKeepsTheAlarmsFileAndTimeAndStopsItsTimers) {
  start();
  openSettings([&](AlarmForm& f) {
    // Reading the stored switches at the start does not arm these two timers; pressing 設定 does,
    // and that gives the second half of the test something to stop.
    f.setButton.click();  // arms the alarm and the countdown as stored
  });
  EXPECT_TRUE(form->alarmTimer.enabled());
  EXPECT_TRUE(form->countdownTimer.enabled());
  openSettings([&](AlarmForm& f) {
    f.alarmCheck.setChecked(false);
    f.chimeCheck.setChecked(false);
    f.timerCheck.setChecked(false);
    f.setButton.click();
  });
  EXPECT_EQ(file("alarm.dat"), kAllOff);
  // Unticking empties the boxes on the screen, but the names, the time and the minutes on file
  // must survive it for the next time the box is ticked.
  EXPECT_EQ(file("sound.dat"), kSoundDat);
  EXPECT_FALSE(form->alarmTimer.enabled());
  EXPECT_FALSE(form->chimeTimer.enabled());
  EXPECT_FALSE(form->countdownTimer.enabled());
}

TEST_F(AlarmFormTest, ACountdownBelowOneMinuteIsStoredSwitchedOnButDoesNotRun) {
  start();
  openSettings([&](AlarmForm& f) {
    // Half a minute is under the minimum of one. The new file name is dropped along with the
    // length, although the switch itself is stored as on.
    f.minutesBox.setText(u"0.5");
    f.timerFileBox.setText(u"other.wav");
    f.setButton.click();
  });
  EXPECT_FALSE(form->countdownTimer.enabled());
  EXPECT_EQ(file("alarm.dat"), kAllOn);
  EXPECT_EQ(file("sound.dat"), kSoundDat);  // the length and its file stay as they were
}

TEST_F(AlarmFormTest, SetIsRefusedWithoutTheAlarmsHourAndMinuteOrWithAQuoteInAFileName) {
  struct Refusal {
    const char* what;
    // Spoils exactly one input in an otherwise valid form, so the message and the focus can be
    // traced to that one check.
    std::function<void(AlarmForm&)> change;
    std::u16string message;
    std::function<ui::Control*(AlarmForm&)> focusAfter;
  };
  const std::vector<Refusal> cases = {
      {"no hour", [](AlarmForm& f) { f.hourList.setSelectedIndex(-1); },
       u"アラームの時間を選択して下さい", [](AlarmForm& f) { return &f.hourList; }},
      {"no minute", [](AlarmForm& f) { f.minuteList.setSelectedIndex(-1); },
       u"アラームの分を選択して下さい", [](AlarmForm& f) { return &f.minuteList; }},
      {"quote in the alarm file", [](AlarmForm& f) { f.alarmFileBox.setText(u"a\".wav"); },
       u"ファイル名に \" は使えません", [](AlarmForm& f) { return &f.alarmFileBox; }},
      {"quote in the timer file",
       [](AlarmForm& f) { f.timerFileBox.setText(u"x.wav\" alias MIDIFILE"); },
       u"ファイル名に \" は使えません", [](AlarmForm& f) { return &f.timerFileBox; }},
  };
  // Starting with all switches off makes a wrongly accepted 設定 visible: the scripts tick two
  // boxes, so alarm.dat would change.
  writeSettings(kAllOff, kSoundDat);
  start();
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // The host lives through all the cases, and the count of one message below needs an empty
    // list.
    host.messages.clear();
    openSettings([&](AlarmForm& f) {
      // Ticking loads the stored 7:05 and alarm.wav, so the form is complete before the case
      // changes it.
      f.alarmCheck.setChecked(true);
      f.timerCheck.setChecked(true);
      c.change(f);
      f.setButton.focus();
      press(kReturn);
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(host.messages[0].text, c.message);
      EXPECT_EQ(host.messages[0].title, u"入力エラー");
      EXPECT_TRUE(host.isOpen(f));
      EXPECT_EQ(host.focused(), c.focusAfter(f));
      f.close();
    });
    EXPECT_EQ(file("alarm.dat"), kAllOff);
    EXPECT_FALSE(form->alarmTimer.enabled());
  }
}

TEST_F(AlarmFormTest, CancelAndEscapeChangeNothing) {
  start();
  // 0 stands for a click on キャンセル, and the other value is the key to press.
  for (int closeKey : {0, ui::key::kEscape}) {
    openSettings([&](AlarmForm& f) {
      f.alarmCheck.setChecked(false);
      f.chimeFileBox.setText(u"other.mid");
      f.minutesBox.setText(u"3");
      if (closeKey == 0) {
        f.cancelButton.click();
      } else {
        press(closeKey);
      }
      EXPECT_FALSE(host.isOpen(f));
    });
  }
  EXPECT_EQ(file("alarm.dat"), kAllOn);
  EXPECT_EQ(file("sound.dat"), kSoundDat);
  // The stored switches are on, yet neither timer runs, since opening and cancelling must not arm
  // anything.
  EXPECT_FALSE(form->alarmTimer.enabled());
  EXPECT_FALSE(form->countdownTimer.enabled());
  // A new window shows the stored values again, so the abandoned changes were not kept in memory
  // either.
  openSettings([&](AlarmForm& f) {
    EXPECT_TRUE(f.alarmCheck.checked());
    EXPECT_EQ(f.chimeFileBox.text(), u"chime.mid");
    f.close();
  });
}

TEST_F(AlarmFormTest, EachBoxAndListSaysWhatItAsksForAndWhatItHolds) {
  start();
  openSettings([&](AlarmForm& f) {
    const std::vector<std::pair<ui::Control*, std::u16string>> cases = {
        {&f.hourList, u"アラームの時間の選択\r\n7時"},
        {&f.minuteList, u"アラームの分の選択\r\n5分"},
        {&f.alarmFileBox, u"アラームでならすmidiまたはwaveファイル名を入れて下さい\r\nalarm.wav"},
        {&f.chimeFileBox, u"midiまたはwaveファイル名を入れて下さい\r\nchime.mid"},
        {&f.minutesBox, u"タイマーの時間を分単位で入れて下さい\r\n1.5"},
        {&f.timerFileBox, u"タイマーで鳴らすmidiまたはwaveファイル名を入れて下さい\r\ntimer.wav"},
    };
    for (const auto& [control, speech] : cases) {
      // Empties the record first, so that a control which stays silent cannot pass on the text of
      // the one before it.
      said();
      control->focus();
      EXPECT_EQ(lastSaid(), speech);
    }
    f.close();
  });
}

TEST_F(AlarmFormTest, ANameOutsideTheCodePageIsKeptAndReadBackAtTheNextStart) {
  start();
  openSettings([&](AlarmForm& f) {
    f.chimeFileBox.setText(u"종소리.wav");
    f.setButton.click();
  });
  const auto bytes = file("sound.dat");
  ASSERT_TRUE(bytes);
  // Hangul has no place in Shift_JIS, so the file is written as UTF-8 and starts with the byte
  // order mark that tells the two apart.
  EXPECT_TRUE(bytes->starts_with("\xEF\xBB\xBF"));
  // The program is closed and started again so that the name has to come from the file and not
  // from the settings in memory.
  form->close();
  start();
  openSettings([&](AlarmForm& f) {
    EXPECT_EQ(f.chimeFileBox.text(), u"종소리.wav");
    f.close();
  });
}

TEST_F(AlarmFormTest, AFailedWriteIsReportedAndTheWindowStaysOpen) {
  start();
  // Done after start(), when the settings have been read. A directory under the file's name then
  // makes the write fail.
  base::removeFile(appPath("sound.dat"));
  std::filesystem::create_directory(base::toPath(appPath("sound.dat")));
  openSettings([&](AlarmForm& f) {
    f.setButton.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, u"アラームとタイマーの設定を保存できませんでした");
    EXPECT_EQ(host.messages[0].icon, ui::Icon::Error);
    EXPECT_TRUE(host.isOpen(f));
    f.close();
  });
  EXPECT_TRUE(form->alarmTimer.enabled());  // in force for this run all the same
}

}  // namespace
}  // namespace app::reminders::testing
