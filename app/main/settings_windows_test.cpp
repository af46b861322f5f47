/*
 * Drives the settings windows through a headless host. A typical test prepares data files, starts
 * the main form, clicks a menu item and runs a script against the window that opens. The outcome
 * is then checked in the bytes on disk, the application's state, the main form's controls, the
 * message boxes and the spoken texts. Calling said() hands over what was spoken and empties the
 * record, so a bare call marks the point from which a test listens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/main/exit_programs_form.h"
#include "app/core/fake_programs.h"
#include "app/main/main_form_fixture.h"
#include "app/main/menu_commands.h"
#include "app/main/options_form.h"
#include "app/main/reading_wait_form.h"
#include "app/core/speech_setting.h"
#include "app/main/start_hour_form.h"

namespace app::main::testing {
namespace {

using Texts = std::vector<std::u16string>;
using ui::ctrl;
using ui::plain;
using ui::shift;
using ui::key::function;
using ui::key::kPageDown;
using ui::key::kPageUp;

class SettingsWindowsTest : public MainFormTest {
 protected:
  // The menu handlers keep references to the main form and the application, so both must exist by
  // the time this runs.
  void connect() override {
    application->programs = std::make_unique<core::testing::FakePrograms>();
    connectSettingsMenu(*form, *application);
  }
  // Opens the window of the menu item and runs the script in it.
  template <typename Window>
  void open(ui::MenuItem& item, std::function<void(Window&)> script) {
    // The click is an action handed to the host rather than made beforehand, because the handler
    // does not return until its modal window is done. The script runs in between, while the form
    // is still on the handler's stack.
    ui::headless::openWindow<Window>(
        host, [&] { ASSERT_TRUE(host.clickMenu(item)); }, std::move(script));
  }
  // Gives the raw bytes, so that line ends and encoding are compared too. The tests take an empty
  // optional to mean that the file is missing.
  std::optional<std::string> file(const char* name) const { return base::readBytes(appPath(name)); }
  void writeFile(const char* name, const std::string& bytes) {
    ASSERT_TRUE(base::replaceFile(appPath(name), bytes));
  }
  // Takes one holder per line. The default holder is not among them but comes first in the list,
  // so the A written by the tests is holder 1.
  void writeHolders(const std::u16string& lines) {
    ASSERT_TRUE(base::writeText(appPath("holder.dat"), lines));
  }
};

// --- 環境設定 -----------------------------------------------------------------

TEST_F(SettingsWindowsTest, OptionsWindowShowsTheFlagsTheEditorAndTheSeconds) {
  // Names the flags that are on; the loop below expects the others to be off.
  setOptions({1, 3, 16});
  writeFile("editname.dat", "notepad.exe\r\n");
  start();
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    EXPECT_EQ(f.caption(), u"環境設定");
    // Goes through every flag number, not just the three that are on, so that a check box tied to
    // the wrong flag is noticed.
    for (int n = 1; n <= core::kFlagCount; ++n) {
      const bool on = n == 1 || n == 3 || n == 16;
      EXPECT_EQ(f.checkBox(static_cast<core::Flag>(n)).checked(), on) << n;
    }
    EXPECT_EQ(f.checkBox(core::Flag::StartOptionEveryTime).text(),
              u"起動オプションは２回目以降も有効とする");
    EXPECT_EQ(f.editorNameBox.text(), u"notepad.exe");
    EXPECT_EQ(f.autoSaveBox.text(), u"30");
    // Drops what opening the window spoke, so that the readings below come from the focus changes.
    said();
    f.editorNameBox.focus();
    EXPECT_EQ(lastSaid(), u"エディタ名の\r\n文字入力\r\nnotepad.exe");
    f.autoSaveBox.focus();
    EXPECT_EQ(lastSaid(), u"自動保存秒数の\r\n文字入力\r\n30");
    f.cancelButton.click();
  });
}

TEST_F(SettingsWindowsTest, SetWritesTheFlagsAndRemovesAClearedEditorName) {
  writeFile("editname.dat", "notepad.exe\r\n");
  start();
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::SpeakOnFocus).setChecked(false);
    f.checkBox(core::Flag::ReturnToCalendarAfterSave).setChecked(true);
    f.editorNameBox.setText(u"");
    f.setButton.click();
  });
  // A flag takes two bytes and flag n starts at index 2 * (n - 1), which puts flag 2 at 2 and flag
  // 14 at 26. The 32 bytes have room for 16 flags.
  std::string expected(32, '\0');
  expected[2] = expected[26] = 1;  // flags 2 and 14
  EXPECT_EQ(file("option.dat"), expected);
  EXPECT_TRUE(application->on(core::Flag::ReturnToCalendarAfterSave));
  EXPECT_FALSE(application->on(core::Flag::SpeakOnFocus));
  EXPECT_FALSE(file("editname.dat")) << "the next start has no external editor";
  EXPECT_EQ(application->externalEditor, u"");
  // Fails only if the main form is open while another form is the active one, that is, if it did
  // not get control back from the closed window.
  EXPECT_FALSE(host.isOpen(*form) && host.activeForm() != form.get());

  // Opens the window again after the name was cleared, to show that an editor can be set anew and
  // is used without a restart.
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.editorNameBox.setText(u"C:\\Tools\\edit.exe");
    f.setButton.click();
  });
  EXPECT_EQ(file("editname.dat"), "C:\\Tools\\edit.exe\r\n");
  EXPECT_EQ(application->externalEditor, u"C:\\Tools\\edit.exe");
}

TEST_F(SettingsWindowsTest, AutomaticSavingFollowsTheSecondsAsTyped) {
  // The file keeps the text as typed, while the seconds are the number made of it: 20.7 is stored
  // whole but counts as 20, giving an interval of 20000 ms. An empty box changes nothing. Text
  // that yields zero or less is still stored, but the timer does not run.
  const struct {
    const char16_t* typed;
    std::optional<std::string> stored;
    int seconds;
    bool running;
  } cases[] = {
      {u"20.7", "20.7\r\n", 20, true},
      {u"30", std::nullopt, 30, true},  // unchanged: the file is left alone
      {u"", std::nullopt, 30, true},
      {u"abc", "abc\r\n", 0, false},
      {u"-5", "-5\r\n", -5, false},
      {u"40000", "40000\r\n", 0, false},
  };
  setOptions({2, 6});
  start();
  for (const auto& c : cases) {
    // Every case starts without a file and with 30 seconds. Otherwise the second case would find
    // the 20.7 left by the first, although it expects no file at all.
    std::filesystem::remove(folder_ / "autosave.dat");
    application->autoSaveSeconds = 30;
    host.messages.clear();
    open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
      f.checkBox(core::Flag::AutoSave).setChecked(true);
      f.autoSaveBox.setText(c.typed);
      f.setButton.click();
    });
    const std::string typed = base::toUtf8(c.typed);
    EXPECT_EQ(file("autosave.dat"), c.stored) << typed;
    EXPECT_EQ(application->autoSaveSeconds, c.seconds) << typed;
    EXPECT_EQ(form->autoSaveTimer.enabled(), c.running) << typed;
    if (c.running) {
      EXPECT_EQ(form->autoSaveTimer.intervalMs(), c.seconds * 1000) << typed;
    }
    // The messages were cleared at the top of the loop, so this counts those of the current case:
    // none when saving runs, exactly one when it does not.
    EXPECT_EQ(host.messages.size(), c.running ? 0U : 1U) << "a stopped saving says so: " << typed;
  }
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::AutoSave).setChecked(false);
    f.setButton.click();
  });
  EXPECT_FALSE(form->autoSaveTimer.enabled());
}

TEST_F(SettingsWindowsTest, HolderListOnWhileAnotherHolderIsCurrentStopsAfterTheTimer) {
  writeHolders(u"A\r\n");
  start();
  int composed = 0;
  // Counts how often the notices are asked for, which shows whether the notices box was refreshed.
  features.noticesText = [&](const base::Date&) {
    ++composed;
    return std::u16string(u"お知らせ");
  };
  form->switchHolder(1);
  // Starting and switching holders may already have asked for notices; only requests made from
  // here on matter.
  composed = 0;
  // With holder 1 current, turning the list on ends the work of the set button part way. The flags
  // are already stored and the window is closed, but the holder list stays hidden and no notices
  // are composed.
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::HolderSwitchByList).setChecked(true);
    f.checkBox(core::Flag::NoticesEnabled).setChecked(true);
    f.setButton.click();
    // The form can still be asked after closing, because the menu handler keeps the object until
    // showModal returns.
    EXPECT_FALSE(host.isOpen(f)) << "the window closes early";
  });
  EXPECT_TRUE(application->on(core::Flag::HolderSwitchByList)) << "the flags are stored first";
  EXPECT_EQ(application->currentHolder(), 1U);
  EXPECT_FALSE(form->holderList.visible());
  EXPECT_EQ(composed, 0) << "the notices box is left as it was";
}

TEST_F(SettingsWindowsTest, HolderListAndNoticesBoxFollowTheOptions) {
  writeHolders(u"A\r\n");
  writeNote(u"20010731.txt", u"会議");
  start();
  features.noticesText = [&](const base::Date& d) {
    return application->on(core::Flag::NoticesEnabled) ? base::yearMonthDayText(d) : u"";
  };
  // The main form has already started with A alone, so B can appear in the list only through a
  // fresh reading of the file.
  writeHolders(u"A\r\nB\r\n");  // holder.dat is read again
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::HolderSwitchByList).setChecked(true);
    f.checkBox(core::Flag::NoticesEnabled).setChecked(true);
    f.setButton.click();
  });
  EXPECT_TRUE(form->holderList.visible() && form->holderList.enabled());
  EXPECT_EQ(form->holderList.items(), (Texts{u"yorozu", u"A", u"B"}));
  EXPECT_EQ(form->noticesBox.text(), u"2001年7月31日");
  EXPECT_TRUE(form->noticesBox.visible() && form->noticesBox.enabled());

  // Here the default holder is current, so hiding the list calls for no change of holder, and the
  // draft in the pane must survive.
  form->dailyPane.setText(u"書きかけ");
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::HolderSwitchByList).setChecked(false);
    f.checkBox(core::Flag::NoticesEnabled).setChecked(false);
    f.setButton.click();
  });
  EXPECT_FALSE(form->holderList.visible() || form->holderList.enabled());
  EXPECT_EQ(form->noticesBox.text(), u"");
  EXPECT_FALSE(form->noticesBox.visible() || form->noticesBox.enabled());
  EXPECT_EQ(form->dailyPane.text(), u"書きかけ") << "unsaved text stays";
}

TEST_F(SettingsWindowsTest, HolderListOffMakesTheDefaultHolderCurrentAfterOfferingToSave) {
  writeHolders(u"A\r\n");
  writeNote(u"20010731.txt", u"会議");
  setOptions({2, 6, 10});
  start();
  // Makes A current first, so that hiding the list forces a change back to the default holder
  // while a draft is unsaved.
  form->switchHolder(1);
  form->dailyPane.setText(u"Aの書きかけ");
  // The host answers the next question from this queue. With No the draft is given up, and the
  // pane then shows the default holder's note.
  host.answers = {ui::Answer::No};
  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    f.checkBox(core::Flag::HolderSwitchByList).setChecked(false);
    f.setButton.click();
  });
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages.back().text, u"保存されていないテキストがあります　保存しますか");
  EXPECT_TRUE(application->defaultHolderCurrent());
  EXPECT_EQ(form->dailyPane.text(), u"会議\r\n");
  EXPECT_FALSE(form->holderList.visible());
}

// After the options window has closed, focusing the daily pane speaks only the pane's name and not
// the note in it. The first said() drops the speech of the closing itself, so the one text left
// belongs to the focus.
TEST_F(SettingsWindowsTest, ClosingTheOptionsWindowSparesTheDailyPaneItsFullReading) {
  writeNote(u"20010731.txt", u"会議");
  start();
  open<OptionsForm>(form->menu.environmentSettings, [](OptionsForm& f) { f.close(); });
  said();
  form->dailyPane.focus();
  EXPECT_EQ(said(), Texts{u"予定表の編集"});
}

// Engines that say what they are given under the name of their route; no
// SAPI voice on this system.
class NamedRouteEngine final : public platform::SpeechEngine {
 public:
  // The log is kept by reference and must outlive the engine. The name becomes the prefix that
  // tells the routes apart, as in "uia: text".
  NamedRouteEngine(std::vector<std::u16string>& log, std::u16string name)
      : log_(log), name_(std::move(name)) {}
  void cancel() override {}
  void go(const std::u16string& text) override { log_.push_back(name_ + u": " + text); }
  void busyWait() override {}
  // Reports every text as finished at once, so no test has to wait for speech to end.
  bool busy() override { return false; }

 private:
  std::vector<std::u16string>& log_;
  std::u16string name_;
};

// Hands out a new engine per request, all writing to the same log, so the order of texts is kept
// across a change of route.
struct RoutesWithoutSapi final : platform::SpeechRoutes {
  explicit RoutesWithoutSapi(std::vector<std::u16string>& log) : log(log) {}
  std::vector<std::u16string>& log;
  std::unique_ptr<platform::SpeechEngine> screenReaderObject() override {
    return std::make_unique<NamedRouteEngine>(log, u"object");
  }
  std::unique_ptr<platform::SpeechEngine> uiAutomation() override {
    return std::make_unique<NamedRouteEngine>(log, u"uia");
  }
  // Returning no engine is how this route shows that it cannot start. The speech code must then
  // fall back or keep the route it has.
  std::unique_ptr<platform::SpeechEngine> sapiVoice() override { return nullptr; }
  bool screenReaderRunning() override { return false; }
};

TEST_F(SettingsWindowsTest, SpeechRouteIsStoredUsedAtOnceAndConfirmedThroughTheNewRoute) {
  writeFile("yomiage.dat", "UI Automation\r\n");
  // The setting is read while this object is being built, so yomiage.dat has to be written first.
  routedSpeech = std::make_unique<core::Speech>(std::make_unique<RoutesWithoutSapi>(spoken),
                                          core::readSpeechSetting(appPath("yomiage.dat")));
  start();
  // Looks the entry up by its label and sets it. The reading expected inside assumes that UI
  // Automation is still the route in use, so this can be called only until another route has been
  // set; the later steps open the window directly.
  const auto choose = [&](std::u16string_view label) {
    open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
      said();
      f.speechList.focus();
      EXPECT_EQ(said(), Texts{u"uia: 読み上げ方法\r\nUI Automation"});
      const auto& items = f.speechList.items();
      const auto at = std::ranges::find(items, label);
      ASSERT_NE(at, items.end());
      f.speechList.setSelectedIndex(static_cast<int>(at - items.begin()));
      said();
      f.setButton.click();
    });
  };
  // What was said about the route, leaving out the main window's own reading
  // when it gets the focus back.
  const auto confirmations = [&] {
    Texts found;
    for (const auto& text : said()) {
      if (text.find(u"読み上げ方法を") != std::u16string::npos) found.push_back(text);
    }
    return found;
  };
  EXPECT_EQ(application->speech.route(), platform::SpeechRoute::UiAutomation);

  choose(u"UI Automation");
  EXPECT_EQ(confirmations(), Texts{}) << "nothing changed, nothing to confirm";

  choose(u"画面読み上げソフトの音声");
  EXPECT_EQ(file("yomiage.dat"), base::encodeText(u"画面読み上げソフトの音声\r\n"));
  EXPECT_EQ(confirmations(), Texts{u"object: 読み上げ方法を画面読み上げソフトの音声にしました"});
  EXPECT_EQ(application->speech.route(), platform::SpeechRoute::ScreenReaderObject);

  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    // Depends on the order of the list, as does the index 4 further down: a route inserted before
    // them would make these steps choose another entry.
    f.speechList.setSelectedIndex(3);  // SAPI 5, which this system lacks
    f.setButton.click();
  });
  // The host keeps all messages of the test, so a count of one also shows that the two earlier
  // choices raised none.
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text,
            u"SAPI 5はこのコンピュータでは使えないため、読み上げ方法を変えません");
  EXPECT_EQ(file("yomiage.dat"), base::encodeText(u"画面読み上げソフトの音声\r\n"))
      << "a route that cannot start is not stored";
  EXPECT_EQ(application->speech.route(), platform::SpeechRoute::ScreenReaderObject);
  said();
  application->speech.speak(u"まだ聞こえる");
  EXPECT_EQ(said(), Texts{u"object: まだ聞こえる"}) << "the route before speaks on";

  open<OptionsForm>(form->menu.environmentSettings, [&](OptionsForm& f) {
    EXPECT_EQ(f.speechList.selectedItem(), u"画面読み上げソフトの音声");
    f.speechList.setSelectedIndex(4);  // 読み上げない: the old route says so, then silence
    said();
    f.setButton.click();
  });
  EXPECT_EQ(confirmations(), Texts{u"object: 読み上げ方法を読み上げないにしました"});
  EXPECT_FALSE(application->speech.available());
}

// Only the speech object is built and start() is not called, so both the fallback and its
// announcement come from the construction alone.
TEST_F(SettingsWindowsTest, AStoredRouteThatCannotStartGivesWayToAutomaticAndSaysSo) {
  writeFile("yomiage.dat", "SAPI 5\r\n");
  routedSpeech = std::make_unique<core::Speech>(std::make_unique<RoutesWithoutSapi>(spoken),
                                          core::readSpeechSetting(appPath("yomiage.dat")));
  // Automatic settles on the screen reader object here, even though these routes report no running
  // screen reader.
  EXPECT_EQ(routedSpeech->route(), platform::SpeechRoute::ScreenReaderObject);
  EXPECT_EQ(said(), Texts{u"object: SAPI 5はこのコンピュータでは使えないため、自動で読み上げます"});
  EXPECT_EQ(file("yomiage.dat"), "SAPI 5\r\n") << "the choice is kept for a start where it works";
}

// --- 起動時間の設定 --------------------------------------------------------------

TEST_F(SettingsWindowsTest, StartHourWindowStoresTheChosenHourWithTwoDigits) {
  start();
  open<StartHourForm>(form->menu.startTimeSetting, [&](StartHourForm& f) {
    EXPECT_EQ(f.caption(), u"起動時間の設定");
    ASSERT_EQ(f.hourList.count(), 24U);
    EXPECT_EQ(f.hourList.items().front(), u"0時");
    EXPECT_EQ(f.hourList.items().back(), u"23時");
    EXPECT_EQ(f.hourList.selectedItem(), u"5時") << "no time.dat";
    // With the focus in the list, Down moves from 5 to 6, and Enter reaches the set button because
    // it is the default one. The file then holds 06, with a leading zero.
    f.hourList.focus();
    host.press(ui::key::kDown);
    host.press(ui::key::kReturn);
  });
  EXPECT_EQ(file("time.dat"), "06\r\n");
  EXPECT_EQ(application->startHour, 6);

  writeFile("time.dat", "17\r\n");
  open<StartHourForm>(form->menu.startTimeSetting, [&](StartHourForm& f) {
    EXPECT_EQ(f.hourList.selectedItem(), u"17時");
    // Index 0 is midnight. Cancelling must drop this choice and leave the 17 in the file.
    f.hourList.setSelectedIndex(0);
    f.cancelButton.click();
  });
  EXPECT_EQ(file("time.dat"), "17\r\n");
}

// --- 読み上げ秒数の設定 ------------------------------------------------------------

TEST_F(SettingsWindowsTest, ReadingWaitWindowShowsTheStoredSecondsOrTheFirstEntry) {
  // The file holds milliseconds and the box shows seconds, so 55000 appears as 55. Values without
  // an entry, such as 2500, 0 or plain text, fall back to the first entry, 10. The line end is
  // optional, as 180000 shows.
  const struct {
    std::optional<std::string> stored;
    const char16_t* shown;
  } cases[] = {{std::nullopt, u"10"}, {"55000\r\n", u"55"}, {"2500\r\n", u"10"},
               {"180000", u"180"},    {"0", u"10"},         {"x", u"10"}};
  start();
  for (const auto& c : cases) {
    std::filesystem::remove(folder_ / "readtime.dat");
    if (c.stored) writeFile("readtime.dat", *c.stored);
    open<ReadingWaitForm>(form->menu.readingTimeSetting, [&](ReadingWaitForm& f) {
      // The entries run from 10 to 180 in steps of one, which makes 180 - 10 + 1 = 171.
      EXPECT_EQ(f.secondsBox.count(), 171U);
      EXPECT_EQ(f.secondsBox.text(), c.shown) << c.stored.value_or("missing");
      f.close();
    });
  }
}

TEST_F(SettingsWindowsTest, ReadingWaitWindowSpeaksAndPagesThroughTheList) {
  writeFile("readtime.dat", "55000\r\n");
  start();
  // Called before the window opens rather than inside the script, so that the reading of the box
  // on first focus stays in the record.
  said();
  open<ReadingWaitForm>(form->menu.readingTimeSetting, [&](ReadingWaitForm& f) {
    EXPECT_EQ(host.focused(), &f.secondsBox);
    // From 55, Page Up goes back ten entries to 45, Ctrl+Page Down jumps to the last entry, 180,
    // Page Up gives 170, and Ctrl+Page Up jumps to the first, 10. Each move speaks just the new
    // value.
    host.press(kPageUp);
    host.press(ctrl(kPageDown));
    host.press(kPageUp);
    host.press(ctrl(kPageUp));
    EXPECT_EQ(said(), (Texts{u"読み上げ秒数の文字入力\r\nまたは　選択\r\n55", u"45", u"180", u"170",
                             u"10"}));
    f.close();
  });
}

TEST_F(SettingsWindowsTest, ReadingWaitIsStoredInMillisecondsOrRefused) {
  start();
  open<ReadingWaitForm>(form->menu.readingTimeSetting, [&](ReadingWaitForm& f) {
    f.secondsBox.setText(u"abc");
    f.setButton.click();
    EXPECT_TRUE(host.isOpen(f)) << "the window stays open";
    // The fraction is dropped before the conversion, so 2.5 is stored as 2000 and not 2500. Typed
    // seconds may also lie below the first entry of the list.
    f.secondsBox.setText(u"2.5");
    host.press(ui::key::kReturn);
    EXPECT_FALSE(host.isOpen(f)) << "Enter in the list sets";
  });
  // Only abc raised a message; 2.5 was accepted without one.
  ASSERT_EQ(host.messages.size(), 1U);
  EXPECT_EQ(host.messages[0].text, u"数字ではありません");
  EXPECT_EQ(file("readtime.dat"), "2000\r\n");
  EXPECT_EQ(application->readWait, 2000);
}

// --- 起動プログラムの指定・編集 ------------------------------------------------------

TEST_F(SettingsWindowsTest, ExitProgramsWindowShowsTheLinesAndSavesThemBack) {
  // The blank lines before the first program and the final line end do not reach the box, but the
  // blank line between the programs does. Trimming must not count as an edit, hence the check of
  // changed() below.
  writeFile("prog.dat", "\r\n\r\nmailer.exe\r\n\r\nnews.exe -q\r\n");
  start();
  open<ExitProgramsForm>(form->menu.exitProgramSetting, [&](ExitProgramsForm& f) {
    EXPECT_EQ(f.caption(), u"起動プログラムの指定・編集");
    EXPECT_EQ(f.programsBox.text(), u"mailer.exe\r\n\r\nnews.exe -q");
    EXPECT_FALSE(f.changed());
    f.programsBox.setText(u"mailer.exe");
    said();
    // F2 saves and closes in one step, so the window has no unsaved lines left to ask about.
    host.press(function(2));
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_EQ(said().front(), u"保存しました");
  EXPECT_EQ(file("prog.dat"), "mailer.exe\r\n");
  EXPECT_TRUE(host.messages.empty()) << "saved: no question on closing";
}

TEST_F(SettingsWindowsTest, SavingAnEmptyBoxRemovesProgDat) {
  writeFile("prog.dat", "mailer.exe\r\n");
  start();
  open<ExitProgramsForm>(form->menu.exitProgramSetting, [&](ExitProgramsForm& f) {
    // An empty box is not written as an empty file: prog.dat is removed, and the spoken
    // confirmation differs from that of an ordinary save.
    f.programsBox.setText(u"");
    said();
    ASSERT_TRUE(host.clickMenu(f.menu.save));
  });
  EXPECT_EQ(said().front(), u"設定しました");
  EXPECT_FALSE(file("prog.dat"));
}

TEST_F(SettingsWindowsTest, ClosingWithUnsavedLinesAsksAndYesSavesSilently) {
  start();
  // The click handler builds a new form each time, so the second round does not inherit the lines
  // given up in the first.
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    host.answers.push_back(answer);
    open<ExitProgramsForm>(form->menu.exitProgramSetting, [&](ExitProgramsForm& f) {
      f.programsBox.setText(u"news.exe");
      said();
      host.press(ui::key::kEscape);
      EXPECT_FALSE(host.isOpen(f));
    });
    // Unlike saving with F2, saving through the question on closing is not confirmed aloud.
    EXPECT_EQ(std::ranges::count(said(), u"保存しました"), 0);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, u"保存されていないテキストがあります　保存しますか");
    EXPECT_EQ(host.messages.back().title, u"デイリーフ");
  }
  EXPECT_EQ(file("prog.dat"), "news.exe\r\n");
}

TEST_F(SettingsWindowsTest, ASaveThatFailsOnClosingKeepsTheWindowAndItsLines) {
  start();
  // A directory of the same name makes the write fail without any change to the form.
  std::filesystem::create_directory(folder_ / "prog.dat");  // no file can go there
  open<ExitProgramsForm>(form->menu.exitProgramSetting, [&](ExitProgramsForm& f) {
    f.programsBox.setText(u"news.exe");
    // Tries Escape, the menu item and the close box in turn. Each must ask again, so each needs
    // its own Yes in the queue, and the failed save must leave the window open with its lines
    // still marked as changed.
    for (const auto& close : std::initializer_list<std::function<void()>>{
             [&] { host.press(ui::key::kEscape); },
             [&] { ASSERT_TRUE(host.clickMenu(f.menu.backToSchedule)); },
             [&] { host.clickCloseBox(); }}) {
      host.answers.push_back(ui::Answer::Yes);
      close();
      EXPECT_TRUE(host.isOpen(f));
      EXPECT_EQ(f.programsBox.text(), u"news.exe");
      EXPECT_TRUE(f.changed());
    }
    // With the obstacle gone, the same window can save the lines it kept and then close.
    std::filesystem::remove(folder_ / "prog.dat");
    host.answers.push_back(ui::Answer::Yes);
    host.press(ui::key::kEscape);
    EXPECT_FALSE(host.isOpen(f));
  });
  EXPECT_EQ(file("prog.dat"), "news.exe\r\n");
}

TEST_F(SettingsWindowsTest, AChosenFileIsInsertedAtTheCaretQuotedWhenItHasASpace) {
  start();
  // The file dialog takes its results from this queue: first a path with a space, then an empty
  // optional for a cancelled dialog.
  host.openFiles = {u"C:\\Program Files\\mail.exe", std::nullopt};
  open<ExitProgramsForm>(form->menu.exitProgramSetting, [&](ExitProgramsForm& f) {
    host.press(function(1));
    // The caret stands behind the inserted path, so the typed option follows the closing quote.
    // The cancelled dialog after it must leave the text alone.
    host.type(u" -check");
    host.press(function(1));  // cancelled
    EXPECT_EQ(f.programsBox.text(), u"\"C:\\Program Files\\mail.exe\" -check");
    host.press(function(2));
  });
}

}  // namespace
}  // namespace app::main::testing
