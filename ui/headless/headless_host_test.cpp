/*
 * Drives a HeadlessHost through whole forms and checks the texts, logs and counters they leave
 * behind. SampleForm's handlers append short marks to log, so one string shows which of them ran
 * and in what order. Showing it logs focus1, as its first box gets the focus, and tests clear the
 * log where that would blur the result. In each test the host is declared before the forms, so it
 * outlives the objects that refer to it.
 */
#include "ui/headless/headless_host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ui/tests/modal_chain.h"
#include "ui/tests/text_limit_cases.h"

namespace ui::headless {
namespace {

class SampleForm : public Form {
 public:
  explicit SampleForm(Host& host) : Form(host, u"sample", u"見本") {
    save.onClick = [this] { log += u"save;"; };
    onKeyDown = [this](KeyEvent& e) {
      // kF1 + 4 is F5, which the first test presses as function(5).
      if (e.keyCode == key::kF1 + 4) {
        log += u"preview;";
        e.handled = true;
      }
    };
    text1.multiLine = true;
    text1.onGotFocus = [this] { log += u"focus1;"; };
    text1.onChange = [this] { ++changes; };
    text1.onKeyDown = [this](KeyEvent& e) {
      if (e.keyCode == key::kSpace && e.ctrl) {
        log += u"swallowed;";
        e.handled = true;
      }
    };
    // It stands between text1 and text2 so that Tab has something to skip.
    hidden.setVisible(false);
    ok.isDefault = true;
    ok.onClick = [this] { log += u"ok;"; };
    cancel.isCancel = true;
    cancel.onClick = [this] { close(); };
    tick.setInterval(1000);
    tick.onTick = [this] { ++ticks; };
  }
  // The form is open by now, so the first tick is due one interval after it is shown.
  void load() override { tick.setEnabled(true); }
  bool closeRequested() override {
    if (failToAsk) throw std::runtime_error("the question failed");
    return !keepOpen;
  }

  MenuItem& fileMenu = menuBar().add(u"fileMenu", u"ファイル(&F)");
  MenuItem& save = fileMenu.add(u"save", u"保存(&S)", plain(key::function(2)));
  TextBox text1{*this, u"text1"};
  TextBox hidden{*this, u"hidden"};
  TextBox text2{*this, u"text2"};
  Button ok{*this, u"ok", u"OK"};
  Button cancel{*this, u"cancel", u"閉じる"};
  Timer tick{*this, u"tick"};
  std::u16string log;
  int changes = 0;
  int ticks = 0;
  bool keepOpen = false;
  bool failToAsk = false;
};

TEST(HeadlessHost, KeysGoToMenuThenPreviewThenControlThenTheControlItself) {
  HeadlessHost host;
  SampleForm form(host);
  form.keyPreview = true;
  host.runMain(form);
  EXPECT_EQ(form.focused(), &form.text1);
  host.press(key::function(2));
  host.press(key::function(5));
  host.press(ctrl(key::kSpace));
  host.type(u"ab");
  host.press(key::kReturn);  // a new line in a multi-line box
  host.type(u"c");
  // focus1 comes from runMain(). F2, F5 and Ctrl+Space were each consumed before the text box
  // could act on them, so only the typing and Return changed the text.
  EXPECT_EQ(form.log, u"focus1;save;preview;swallowed;");
  EXPECT_EQ(form.text1.text(), u"ab\r\nc");
  // Three edits: "ab" typed at once is one change, then the new line, then "c".
  EXPECT_EQ(form.changes, 3);
  host.press(key::kBack);
  EXPECT_EQ(form.text1.text(), u"ab\r\n");
}

TEST(HeadlessHost, TabSkipsHiddenControlsAndEscClicksCancel) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  host.press(key::kTab);
  EXPECT_EQ(form.focused(), &form.text2);
  host.press(shift(key::kTab));
  EXPECT_EQ(form.focused(), &form.text1);
  host.press(key::kEscape);
  EXPECT_FALSE(host.isOpen(form));
}

TEST(HeadlessHost, ClipboardUndoAndSelectionEditing) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  host.type(u"予定表");
  host.press(ctrl(key::letter('A')));
  host.sendKeys(ctrl(key::letter('C')));
  // The focus goes to text2 while the clipboard stays with the host, so the paste lands in the
  // other box.
  host.press(key::kTab);
  host.sendKeys(ctrl(key::letter('V')));
  EXPECT_EQ(form.text2.text(), u"予定表");
  host.sendKeys(ctrl(key::letter('Z')));
  EXPECT_EQ(form.text2.text(), u"");
  // Only the copy, the paste and the undo were sent; press() leaves no record here.
  EXPECT_EQ(host.sentKeys.size(), 3u);
}

TEST(HeadlessHost, ALengthLimitCutsWhatIsTypedOrPastedButNotTheProgramsText) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  for (const tests::TextLimitCase& c : tests::kTextLimitCases) {
    form.text1.setMaxLength(c.maxLength);
    form.text1.setText(c.before);
    form.text1.setSelection(c.selStart, c.selLength);
    // The counter is reset after the setup, so that changes made by setText() stay out of the
    // case.
    form.changes = 0;
    // One character at a time, so the limit meets each as a separate edit.
    for (const char16_t* key = c.typed; *key != u'\0'; ++key) host.type(std::u16string(1, *key));
    EXPECT_EQ(form.text1.text(), c.after) << c.what;
    EXPECT_EQ(form.changes, c.changes) << c.what;
  }
  form.text1.setMaxLength(4);
  form.text1.setText(u"");
  host.setClipboardText(u"予定表の写し");
  host.press(ctrl(key::letter('V')));
  // Six characters meet a limit of four, so the first four go in.
  EXPECT_EQ(form.text1.text(), u"予定表の");
  host.press(ctrl(key::letter('V')));  // refused: the undo still takes back the first paste
  host.press(ctrl(key::letter('Z')));
  EXPECT_EQ(form.text1.text(), u"");
}

TEST(HeadlessHost, ModalScriptsDialogQueuesAndFocusReturn) {
  HeadlessHost host;
  SampleForm main(host);
  host.runMain(main);
  SampleForm dialog(host);
  host.answers.push_back(Answer::Yes);
  host.inputs.push_back(u"20010731");
  host.modalScripts.push_back([&](Form& f) {
    EXPECT_EQ(&f, &dialog);
    EXPECT_EQ(host.messageBox(u"上書きしますか", Buttons::YesNo, Icon::Question, u"上書き"),
              Answer::Yes);
    EXPECT_EQ(host.inputBox(u"日付", u"dayleaf", u""), u"20010731");
    EXPECT_EQ(host.inputBox(u"日付", u"dayleaf", u""), std::nullopt);  // queue empty: Cancel
  });
  // Drops the focus1 from runMain(), leaving only what the dialog's end causes.
  main.log.clear();
  dialog.showModal();
  // The script never closes the dialog; showModal() does so when the script returns.
  EXPECT_FALSE(host.isOpen(dialog));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.modalForms, std::vector<std::u16string>{u"sample"});
  EXPECT_EQ(main.log, u"focus1;");  // the owner's control hears the focus come back
}

TEST(HeadlessHost, TheCloseBoxAsksTheFormAndTheProgramDoesNot) {
  HeadlessHost host;
  SampleForm main(host);
  host.runMain(main);
  main.keepOpen = true;
  host.clickCloseBox();
  EXPECT_TRUE(host.isOpen(main));
  main.close();
  EXPECT_FALSE(host.isOpen(main));
  // A closed form can be shown again, with load() run anew.
  host.runMain(main);
  main.keepOpen = false;
  host.clickCloseBox();
  EXPECT_FALSE(host.isOpen(main));
}

TEST(HeadlessHost, TimersTickOnTheFakeClockWhileEnabled) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  host.advance(2500);
  // Ticks fall at 1000 and 2000; the next would be at 3000.
  EXPECT_EQ(form.ticks, 2);
  form.tick.setEnabled(false);
  host.advance(5000);
  EXPECT_EQ(form.ticks, 2);
  form.tick.setEnabled(true);
  // Started again at 7500, the timer is due at 8500, which is just where this ends.
  host.advance(1000);
  EXPECT_EQ(form.ticks, 3);
}

TEST(HeadlessHost, ShortcutTextAndDisabledItemsIgnored) {
  EXPECT_EQ(ctrlShift(key::function(8)).text(), u"Ctrl+Shift+F8");
  EXPECT_EQ(ctrl(key::letter('P')).text(), u"Ctrl+P");
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  form.save.setEnabled(false);
  host.press(key::function(2));
  EXPECT_FALSE(host.clickMenu(form.save));
  EXPECT_EQ(form.log, u"focus1;");
}

TEST(HeadlessHost, AMenuClickReachesOnlyAnItemTheUserCanReach) {
  HeadlessHost host;
  SampleForm form(host);
  SampleForm other(host);
  host.runMain(form);
  EXPECT_TRUE(host.clickMenu(form.save));
  EXPECT_TRUE(host.clickMenu(u"save"));
  EXPECT_FALSE(host.clickMenu(other.save)) << "an item of a window that is not active";
  EXPECT_FALSE(host.clickMenu(u"nosuchitem"));
  form.fileMenu.setVisible(false);
  // save itself is still visible; the hidden parent alone makes it unreachable.
  EXPECT_FALSE(host.clickMenu(form.save)) << "an item under a hidden menu";
  EXPECT_EQ(form.log, u"focus1;save;save;");
  EXPECT_EQ(other.log, u"");
}

TEST(HeadlessHost, ADisabledWindowTakesNoInputUntilEnabledAgain) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  host.setFormEnabled(form, false);
  host.type(u"a");
  host.press(key::function(2));
  EXPECT_FALSE(host.clickMenu(form.save));
  // keepOpen is false, so the form would close if the click reached it; being disabled is what
  // keeps it open.
  host.clickCloseBox();
  EXPECT_EQ(form.text1.text(), u"");
  EXPECT_EQ(form.log, u"focus1;");
  EXPECT_TRUE(host.isOpen(form));
  host.setFormEnabled(form, true);
  host.type(u"a");
  host.press(key::function(2));
  EXPECT_EQ(form.text1.text(), u"a");
  EXPECT_EQ(form.log, u"focus1;save;");
}

TEST(HeadlessHost, ModalWindowsThreeDeepKeepTimersAndGiveTheFocusBack) {
  HeadlessHost host;
  tests::ChainForm main(host, u"main"), level1(host, u"level1"), level2(host, u"level2"),
      level3(host, u"level3");
  host.runMain(main);
  // Moved to the second box, so the later "second;" shows that the focus returned to where it was.
  main.second.focus();
  // Each level moves its focus to its second box, then opens the next one.
  auto openNext = [&](tests::ChainForm& next) {
    return [&](Form& shown) {
      auto& self = static_cast<tests::ChainForm&>(shown);
      self.second.focus();
      // Emptied after the focus has moved, so the log holds just what happens from the opening of
      // next on.
      self.log.clear();
      next.showModal();
    };
  };
  int ticksBelow = 0;
  // Scripts are taken in the order the forms open: level1 opens level2, level2 opens level3, and
  // level3 runs the third. As each returns, its form is closed and the one below gets its focus
  // back.
  host.modalScripts.push_back(openNext(level2));
  host.modalScripts.push_back(openNext(level3));
  host.modalScripts.push_back([&](Form&) {
    EXPECT_EQ(host.ownerOf(level3), &level2);
    EXPECT_EQ(host.ownerOf(level2), &level1);
    EXPECT_EQ(host.ownerOf(level1), &main);
    EXPECT_EQ(host.activeForm(), &level3);
    // level3 is left out of the sum, since only the windows below the top one are in question.
    const int before = main.ticks + level1.ticks + level2.ticks;
    host.advance(500);
    ticksBelow = main.ticks + level1.ticks + level2.ticks - before;
    host.press(key::kEscape);
  });
  main.log.clear();
  level1.showModal();
  EXPECT_EQ(ticksBelow, 30) << "every window below the top one ticks";
  EXPECT_EQ(level2.log, u"second;") << "level 2 heard its focus come back";
  EXPECT_EQ(level1.log, u"second;");
  EXPECT_EQ(main.log, u"second;");
  EXPECT_EQ(host.focused(), &main.second);
  EXPECT_FALSE(host.isOpen(level1));
}

TEST(HeadlessHost, ClosingAnOwnerClosesTheWindowsItOwnsNewestFirst) {
  HeadlessHost host;
  tests::ChainForm main(host, u"main"), level1(host, u"level1"), level2(host, u"level2");
  std::u16string closed;
  // One shared string, so the order shows across the forms.
  for (auto* form : {&main, &level1, &level2}) form->closingLog = &closed;
  host.runMain(main);
  host.modalScripts.push_back([&](Form&) { level2.showModal(); });
  // Runs as level2's script and closes main from the inside. main first closes level2 and then
  // level1, and both showModal() calls find their form gone when control returns to them.
  host.modalScripts.push_back([&](Form&) { main.close(); });
  main.log.clear();
  level1.showModal();
  EXPECT_EQ(closed, u"level2;level1;main;");
  EXPECT_EQ(main.log, u"") << "a closing owner does not get the focus back";
}

class Recorder final : public FailureReporter {
 public:
  void report(const Failure& failure) override { reported.push_back(failure); }
  std::vector<Failure> reported;
};

TEST(HeadlessHost, FailuresAtHandlerBoundariesAreReportedAndTheWindowGoesOn) {
  HeadlessHost host;
  Recorder recorder;
  SampleForm form(host);
  // Replaces the constructor's handler with one that throws, so that runHandler() has something to
  // catch and report.
  form.ok.onClick = [] { throw std::runtime_error("disk on fire"); };
  form.tick.onTick = [] { throw std::bad_alloc(); };
  {
    ScopedFailureReporter scope(host, recorder);
    host.runMain(form);
    // text1 would take Return as a new line; from the single-line text2 it clicks the default
    // button.
    form.text2.focus();
    host.press(key::kReturn);
    host.advance(1000);
    host.type(u"続き");
  }
  EXPECT_EQ(host.failureReporter(), nullptr) << "the scope gives the reporter back";
  ASSERT_EQ(recorder.reported.size(), 2u);
  const Failure& click = recorder.reported[0];
  EXPECT_EQ(click.window, u"sample");
  EXPECT_EQ(click.handler, u"ok.onClick");
  EXPECT_EQ(click.message, "disk on fire");
  EXPECT_EQ(click.kind, FailureKind::Other);
  EXPECT_EQ(recorder.reported[1].handler, u"tick.onTick");
  EXPECT_EQ(recorder.reported[1].kind, FailureKind::OutOfMemory);
  EXPECT_EQ(host.failures.size(), 2u);
  EXPECT_EQ(form.text2.text(), u"続き") << "the window still works";
}

TEST(HeadlessHost, ACloseBoxWhoseQuestionFailsKeepsTheWindowAndReportsIt) {
  HeadlessHost host;
  Recorder recorder;
  SampleForm form(host);
  ScopedFailureReporter scope(host, recorder);
  host.runMain(form);
  host.type(u"unsaved");
  form.failToAsk = true;
  // The exception counts as a refusal, as the window must not lose text because the question could
  // not be put.
  host.clickCloseBox();
  EXPECT_TRUE(host.isOpen(form)) << "its text may be unsaved";
  EXPECT_EQ(form.text1.text(), u"unsaved");
  ASSERT_EQ(recorder.reported.size(), 1u);
  EXPECT_EQ(recorder.reported[0].handler, u"closeRequested");
  EXPECT_EQ(recorder.reported[0].message, "the question failed");
  form.failToAsk = false;
  host.clickCloseBox();
  EXPECT_FALSE(host.isOpen(form));
}

TEST(HeadlessHost, TrayIconBringsAHiddenWindowBackAndGoesWithTheWindow) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  std::vector<TrayButton> presses;
  host.addTrayIcon(form, u"デイリーフ", [&](TrayButton button) {
    presses.push_back(button);
    host.setFormVisible(form, true);
  });
  // The form stays open while hidden, so its icon remains.
  host.setFormVisible(form, false);
  ASSERT_NE(host.trayIcon(form), nullptr);
  EXPECT_EQ(host.trayIcon(form)->tip, u"デイリーフ");
  EXPECT_FALSE(host.isVisible(form));
  host.pressTrayIcon(form, TrayButton::Right);
  EXPECT_TRUE(host.isVisible(form));
  EXPECT_EQ(presses, std::vector<TrayButton>{TrayButton::Right});
  host.removeTrayIcon(form);
  EXPECT_EQ(host.trayIcon(form), nullptr);
  // An icon without a handler is allowed; this one is here to be removed by close().
  host.addTrayIcon(form, u"デイリーフ", nullptr);
  form.close();
  EXPECT_EQ(host.trayIcon(form), nullptr) << "closing the window removes its icon";
  EXPECT_THROW(host.addTrayIcon(form, u"x", nullptr), std::logic_error);
}

TEST(HeadlessHost, InputMethodStateIsRecordedPerControl) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  // Never asked for is told apart from asked to be closed, which gives false.
  EXPECT_EQ(host.inputMethodOpen(form.text1), std::nullopt);
  host.setInputMethodOpen(form.text1, true);
  host.setInputMethodOpen(form.text2, false);
  EXPECT_EQ(host.inputMethodOpen(form.text1), true);
  EXPECT_EQ(host.inputMethodOpen(form.text2), false);
}

TEST(HeadlessHost, WaitsGiveOtherThreadsTimeAndMoveTheFakeClockOnlyByTheirLimit) {
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);  // its timer ticks every second
  // Atomic because the worker writes it while this thread polls it.
  std::atomic<bool> finished = false;
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    finished = true;
  });
  EXPECT_TRUE(host.waitUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_EQ(host.clockMs(), 0) << "no tick while a test waits for real work";
  // Takes about 200 ms of real time, then moves the fake clock by the full 2500, with ticks at
  // 1000 and 2000.
  EXPECT_FALSE(host.waitUntil([] { return false; }, 2500));
  EXPECT_EQ(host.clockMs(), 2500);
  EXPECT_EQ(form.ticks, 2);
  // Reaches exactly 3000, and a timer due at the very end of the span still ticks.
  host.wait(500);
  EXPECT_EQ(form.ticks, 3);
  // Cut from a minute so that the endless wait gives up quickly.
  host.longestOpenWaitMs = 30;
  EXPECT_THROW(host.waitUntil([] { return false; }), std::logic_error);
}

}  // namespace
}  // namespace ui::headless
