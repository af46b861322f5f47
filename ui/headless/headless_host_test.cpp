#include "ui/headless/headless_host.h"

#include <gtest/gtest.h>

namespace ui::headless {
namespace {

class SampleForm : public Form {
 public:
  explicit SampleForm(Host& host) : Form(host, u"sample", u"見本") {
    menuBar().add(u"mnufile", u"ファイル(&F)").add(u"mnusave", u"保存(&S)", plain(key::function(2)))
        .onClick = [this] { log += u"save;"; };
    onKeyDown = [this](KeyEvent& e) {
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
    hidden.setVisible(false);
    ok.isDefault = true;
    ok.onClick = [this] { log += u"ok;"; };
    cancel.isCancel = true;
    cancel.onClick = [this] { close(); };
    tick.setInterval(1000);
    tick.onTick = [this] { ++ticks; };
  }
  void load() override { tick.setEnabled(true); }
  bool closeRequested() override { return !keepOpen; }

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
  EXPECT_EQ(form.log, u"focus1;save;preview;swallowed;");
  EXPECT_EQ(form.text1.text(), u"ab\r\nc");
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
  host.press(key::kTab);
  host.sendKeys(ctrl(key::letter('V')));
  EXPECT_EQ(form.text2.text(), u"予定表");
  host.sendKeys(ctrl(key::letter('Z')));
  EXPECT_EQ(form.text2.text(), u"");
  EXPECT_EQ(host.sentKeys.size(), 3u);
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
  main.log.clear();
  dialog.showModal();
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
  EXPECT_EQ(form.ticks, 2);
  form.tick.setEnabled(false);
  host.advance(5000);
  EXPECT_EQ(form.ticks, 2);
  form.tick.setEnabled(true);
  host.advance(1000);
  EXPECT_EQ(form.ticks, 3);
}

TEST(HeadlessHost, ShortcutTextAndDisabledItemsIgnored) {
  EXPECT_EQ(ctrlShift(key::function(8)).text(), u"Ctrl+Shift+F8");
  EXPECT_EQ(ctrl(key::letter('P')).text(), u"Ctrl+P");
  HeadlessHost host;
  SampleForm form(host);
  host.runMain(form);
  form.menuBar().find(u"mnusave")->setEnabled(false);
  host.press(key::function(2));
  EXPECT_EQ(form.log, u"focus1;");
}

}  // namespace
}  // namespace ui::headless
