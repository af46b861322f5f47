// The keyboard policy as a user meets it, as one table of cases that runs
// against both hosts: the headless host's unit test and the Win32 host's
// self-test under Wine. A case starts with the focus on one control, presses
// one or two keys and says where the focus is afterwards and which handlers
// ran.
#pragma once

#include <array>

#include "ui/form.h"

namespace ui::tests {

// A window with a control of every kind, in this tab order.
class KeyPolicyForm : public Form {
 public:
  // The handlers set here append a short word to log, so one string comparison tells a driver
  // which of them ran and in what order. The exception is the form's own key handler, which counts
  // instead of logging.
  explicit KeyPolicyForm(Host& host) : Form(host, u"keypolicy", u"キー操作") {
    width = 520;
    height = 300;
    line.setBounds(10, 10, 200, 24);
    memo.multiLine = true;
    memo.setBounds(10, 40, 200, 50);
    plainList.setBounds(10, 96, 95, 60);
    handledList.setBounds(115, 96, 95, 60);
    // The handler leaves e.handled alone, yet the table expects no "ok;" after it: having a key
    // handler is enough to keep Enter from the default button. plainList is the same control
    // without one.
    handledList.onKeyDown = [this](KeyEvent& e) {
      if (e.keyCode == key::kReturn) log += u"handledList:Enter;";
    };
    combo.setBounds(10, 166, 95, 24);
    handledCombo.setBounds(115, 166, 95, 24);
    // Alt+Enter is left out of the log, so the entry stands for a plain Enter.
    handledCombo.onKeyDown = [this](KeyEvent& e) {
      if (e.keyCode == key::kReturn && !e.alt) log += u"handledCombo:Enter;";
    };
    // The braced list needs a single element type, so the casts bring list boxes and combo boxes
    // alike to ListBox*.
    for (ListBox* list : {static_cast<ListBox*>(&plainList), static_cast<ListBox*>(&handledList),
                          static_cast<ListBox*>(&combo), static_cast<ListBox*>(&handledCombo)}) {
      for (const char16_t* item : {u"一", u"二", u"三"}) list->addItem(item);
      list->setSelectedIndex(0);
    }
    check.setBounds(10, 200, 200, 22);
    check.onChange = [this] { log += u"check;"; };
    calendar.setBounds(230, 10, 250, 200);
    calendar.setDate(base::makeDate(2001, 7, 31));
    hiddenBox.setBounds(10, 230, 60, 24);
    // The hidden box, the disabled box and the label sit between calendar and plainButton, so one
    // Tab from the calendar has to pass all three.
    hiddenBox.setVisible(false);
    disabledBox.setBounds(80, 230, 60, 24);
    disabledBox.setEnabled(false);
    label.setBounds(150, 230, 60, 24);
    plainButton.setBounds(230, 260, 80, 28);
    plainButton.onClick = [this] { log += u"plain;"; };
    ok.isDefault = true;
    ok.setBounds(320, 260, 80, 28);
    ok.onClick = [this] { log += u"ok;"; };
    cancel.isCancel = true;
    cancel.setBounds(410, 260, 80, 28);
    cancel.onClick = [this] { log += u"cancel;"; };
    // F12 tells a driver that every key before it has been handled.
    keyPreview = true;
    // F12 is marked handled and leaves no trace in log, so a driver can press it after a case's
    // keys without spoiling the expected string.
    onKeyDown = [this](KeyEvent& e) {
      if (e.keyCode == key::function(12)) {
        ++keysDone;
        e.handled = true;
      }
    };
  }

  // A window that closes on Esc is asked and stays open, so the case can go
  // on; otherwise it closes as any window does.
  bool closeRequested() override {
    if (!closeOnEsc) return true;
    log += u"closeRequested;";
    return false;
  }

  // Back to the state every case starts from.
  void reset() {
    // Undoes what the prepare functions change and what Enter and Space may leave in memo and
    // check. A case that alters something else, such as a list's selection, needs its own line
    // here. The log is cleared last, so nothing the lines above may cause counts for the next
    // case.
    closeOnEsc = false;
    ok.setEnabled(true);
    cancel.setEnabled(true);
    check.setChecked(false);
    memo.setText(u"");
    log.clear();
  }

  // Members are constructed in the order declared, and that order is the tab order the table
  // relies on: line is first and cancel last, which the two cases that go round depend on. A
  // control added or moved here changes what the Tab cases must expect.
  TextBox line{*this, u"line"};
  TextBox memo{*this, u"memo"};
  ListBox plainList{*this, u"plainList"};
  ListBox handledList{*this, u"handledList"};
  ComboBox combo{*this, u"combo"};
  ComboBox handledCombo{*this, u"handledCombo"};
  CheckBox check{*this, u"check", u"確認する"};
  MonthCalendar calendar{*this, u"calendar"};
  TextBox hiddenBox{*this, u"hiddenBox"};
  TextBox disabledBox{*this, u"disabledBox"};
  Label label{*this, u"label", u"見出し"};
  Button plainButton{*this, u"plainButton", u"実行"};
  Button ok{*this, u"ok", u"OK"};
  Button cancel{*this, u"cancel", u"キャンセル"};
  std::u16string log;
  // Not touched by reset(): a driver notes the value before a case and waits for it to grow.
  int keysDone = 0;
};

// One row of the table. The text in what names the check in the output, and from and focusAfter
// are control names as given to the constructors above, so renaming a control means changing its
// rows too.
struct KeyPolicyCase {
  const char* what;
  const char16_t* from;  // the control focused first
  // A row with one key leaves the second chord empty, and the driver skips it.
  std::array<KeyChord, 2> keys;
  const char16_t* focusAfter;
  const char16_t* log;  // the handlers that ran, in order
  // Runs after reset() and before the focus is set. A plain function pointer takes lambdas without
  // captures and lets the table stay constexpr.
  void (*prepare)(KeyPolicyForm&) = nullptr;
};

// A window that closes on Esc, with no cancel button to take it.
inline void closesOnEscWithoutCancel(KeyPolicyForm& f) {
  f.closeOnEsc = true;
  // Needed because an enabled cancel button takes Esc first, as one of the cases below shows.
  f.cancel.setEnabled(false);
}

// For example, "Esc closes an open combo list, not a window that closes on Esc" disables cancel,
// sets closeOnEsc, opens the list with Alt+Down and presses Esc. The expected log is empty: had
// Esc gone on to the window, it would hold "closeRequested;".
inline constexpr KeyPolicyCase kKeyPolicyCases[] = {
    {"Tab moves to the next control", u"line", {plain(key::kTab)}, u"memo", u""},
    {"Shift+Tab moves back", u"memo", {shift(key::kTab)}, u"line", u""},
    {"Tab skips hidden, disabled controls and labels",
     u"calendar",
     {plain(key::kTab)},
     u"plainButton",
     u""},
    {"Shift+Tab skips them backwards", u"plainButton", {shift(key::kTab)}, u"calendar", u""},
    {"Tab goes round from the last control", u"cancel", {plain(key::kTab)}, u"line", u""},
    {"Shift+Tab goes round from the first", u"line", {shift(key::kTab)}, u"cancel", u""},
    {"Enter in a one-line box clicks the default button",
     u"line",
     {plain(key::kReturn)},
     u"line",
     u"ok;"},
    {"Enter in a multi-line box is its own", u"memo", {plain(key::kReturn)}, u"memo", u""},
    {"Enter in a list clicks the default button",
     u"plainList",
     {plain(key::kReturn)},
     u"plainList",
     u"ok;"},
    {"Enter in a list with a key handler is the list's",
     u"handledList",
     {plain(key::kReturn)},
     u"handledList",
     u"handledList:Enter;"},
    {"Enter in a combo box clicks the default button",
     u"combo",
     {plain(key::kReturn)},
     u"combo",
     u"ok;"},
    {"Enter in a combo box with a key handler is the box's",
     u"handledCombo",
     {plain(key::kReturn)},
     u"handledCombo",
     u"handledCombo:Enter;"},
    {"Enter on a check box clicks the default button",
     u"check",
     {plain(key::kReturn)},
     u"check",
     u"ok;"},
    {"Enter on the calendar clicks the default button",
     u"calendar",
     {plain(key::kReturn)},
     u"calendar",
     u"ok;"},
    {"Enter on a button clicks that button",
     u"plainButton",
     {plain(key::kReturn)},
     u"plainButton",
     u"plain;"},
    {"Enter on the cancel button clicks it, not the default",
     u"cancel",
     {plain(key::kReturn)},
     u"cancel",
     u"cancel;"},
    {"Enter with the default button disabled does nothing",
     u"line",
     {plain(key::kReturn)},
     u"line",
     u"",
     [](KeyPolicyForm& f) { f.ok.setEnabled(false); }},
    {"Esc in a text box clicks the cancel button",
     u"line",
     {plain(key::kEscape)},
     u"line",
     u"cancel;"},
    {"Esc in a multi-line box clicks the cancel button",
     u"memo",
     {plain(key::kEscape)},
     u"memo",
     u"cancel;"},
    {"Esc on a check box clicks the cancel button",
     u"check",
     {plain(key::kEscape)},
     u"check",
     u"cancel;"},
    {"Esc with the cancel button disabled does nothing",
     u"line",
     {plain(key::kEscape)},
     u"line",
     u"",
     [](KeyPolicyForm& f) { f.cancel.setEnabled(false); }},
    {"Esc in a window that closes on Esc asks to close it",
     u"line",
     {plain(key::kEscape)},
     u"line",
     u"closeRequested;",
     closesOnEscWithoutCancel},
    {"Shift+Esc does not close it",
     u"memo",
     {shift(key::kEscape)},
     u"memo",
     u"",
     closesOnEscWithoutCancel},
    {"An enabled cancel button takes Esc before the window closes",
     u"check",
     {plain(key::kEscape)},
     u"check",
     u"cancel;",
     [](KeyPolicyForm& f) { f.closeOnEsc = true; }},
    {"Esc closes an open combo list, not a window that closes on Esc",
     u"combo",
     {alt(key::kDown), plain(key::kEscape)},
     u"combo",
     u"",
     closesOnEscWithoutCancel},
    {"Space clicks the focused button",
     u"plainButton",
     {plain(key::kSpace)},
     u"plainButton",
     u"plain;"},
    {"Space ticks the check box", u"check", {plain(key::kSpace)}, u"check", u"check;"},
    {"Esc closes an open combo list, not the window",
     u"combo",
     {alt(key::kDown), plain(key::kEscape)},
     u"combo",
     u""},
    {"Enter closes an open combo list, not the window",
     u"combo",
     {alt(key::kDown), plain(key::kReturn)},
     u"combo",
     u""},
};

}  // namespace ui::tests
