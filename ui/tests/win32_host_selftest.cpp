// Drives real forms through the Win32 host, as a user at the keyboard would
// (SendInput), and checks what the model sees: typing, focus, key dispatch
// and swallowing, menu shortcuts and the native menu bar, both directions of
// every control's state, timers, waits, the clipboard, dialogs, failures
// reported from handlers, the notification icon, the input method, the key
// policy's table of cases (the same as the headless host's) and modal forms
// three deep. Prints one line per check; exits 1 when any failed. Needs a
// display (xvfb-run under Wine).
#include <windows.h>
// after windows.h, which they need
#include <commctrl.h>
#include <shlwapi.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/text.h"
#include "ui/form.h"
#include "ui/tests/key_policy_cases.h"
#include "ui/tests/modal_chain.h"
#include "ui/tests/text_limit_cases.h"
#include "ui/win32/dpi.h"
#include "ui/win32/input_box.h"
#include "ui/win32/input_method.h"
#include "ui/win32/native_control.h"
#include "ui/win32/notification_icon.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_host.h"

namespace {

using namespace ui;
using ui::win32::Win32Host;

// Raised by expect() alone; main() turns it into the last line of output and the exit code.
int failures = 0;

// Line ends in a detail are shown as \r and \n, to keep one line per check.
std::string printable(const std::u16string& text) {
  // Works on the UTF-8 bytes. That is sound because the bytes of \r and \n do not occur inside a
  // multi-byte sequence, so Japanese text passes through whole.
  std::string out;
  for (char c : base::toUtf8(text)) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Prints "ok: what" or "FAILED: what", followed by " -- detail" when there is one. A failed check
// does not stop the run. The flush keeps the lines printed so far should the program crash or hang
// in a later check.
void expect(bool ok, const char* what, const std::u16string& detail = {}) {
  std::printf("%s: %s%s%s\n", ok ? "ok" : "FAILED", what, detail.empty() ? "" : " -- ",
              printable(detail).c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}

// --- the user's keyboard ----------------------------------------------------

void keyInput(WORD virtualKey, bool down) {
  // SendInput names no window: the event goes wherever the keyboard focus is, so the form under
  // test has to be in front. The scan code is filled in from the virtual key, as a real keyboard
  // would supply it.
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof(input));
}

// Modifiers go down before the key and come up after it in reverse order, so none stays held for
// the next chord. The events are merely queued here; their effect shows once messages run, which
// is why callers follow with a wait.
void press(const KeyChord& chord) {
  if (chord.ctrl) keyInput(VK_CONTROL, true);
  if (chord.shift) keyInput(VK_SHIFT, true);
  if (chord.alt) keyInput(VK_MENU, true);
  keyInput(static_cast<WORD>(chord.keyCode), true);
  keyInput(static_cast<WORD>(chord.keyCode), false);
  if (chord.alt) keyInput(VK_MENU, false);
  if (chord.shift) keyInput(VK_SHIFT, false);
  if (chord.ctrl) keyInput(VK_CONTROL, false);
}

// Letters and digits have their upper-case ASCII codes as virtual keys, so press('A') is the A
// key. Without Shift it types a small "a".
void press(int keyCode, bool ctrl = false, bool shift = false) {
  press(KeyChord{keyCode, ctrl, shift, false});
}

// KEYEVENTF_UNICODE carries a UTF-16 unit in wScan instead of a key, so Japanese text arrives
// without depending on the keyboard layout or on an input method's conversion. Each unit needs its
// own down and up event.
void typeText(const std::u16string& text) {
  for (char16_t c : text) {
    INPUT input[2] = {};
    for (int i = 0; i < 2; ++i) {
      input[i].type = INPUT_KEYBOARD;
      input[i].ki.wScan = c;
      input[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, input, sizeof(INPUT));
  }
}

// Lets the messages run until the condition holds; gives up after a while so
// a broken host fails the check instead of hanging.
bool waitFor(Host& host, const std::function<bool()>& condition) {
  // The condition is tested before any message runs, so one that already holds returns at once.
  // The deadline is looked at between calls of doEvents(): a handler that runs a nested loop
  // inside one is not cut short after the five seconds.
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (!condition()) {
    if (GetTickCount64() > deadline) return false;
    host.doEvents();
    Sleep(5);
  }
  return true;
}

std::u16string nativeText(HWND window) {
  return ui::win32::windowText(window);
}

// The second number is the end of the selection, not its length: setSelection(1, 2) on the model
// shows here as {1, 3}.
std::pair<DWORD, DWORD> nativeSelection(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

// Keeps reported failures instead of showing them. checkKeyDispatch() provokes one, checks it and
// clears the list; main() expects the list to be empty at the end.
class FailureRecorder final : public FailureReporter {
 public:
  void report(const Failure& failure) override { failures.push_back(failure); }
  std::vector<Failure> failures;
};

FailureRecorder reported;  // installed on the host for the whole run

// --- the forms ----------------------------------------------------------------

class ModalForm : public Form {
 public:
  // The code that calls showModal() is stuck until the form closes, so whatever has to happen
  // meanwhile is put in whileOpen, which a timer runs from inside the modal loop.
  explicit ModalForm(Host& host) : Form(host, u"modal", u"入力") {
    width = 240;
    height = 100;
    answer.setBounds(10, 10, 200, 24);
    closeButton.setBounds(10, 50, 100, 28);
    closeButton.isCancel = true;
    closeButton.onClick = [this] { close(); };
    script.setInterval(30);
    script.onTick = [this] { runScript(); };
  }
  void load() override { script.setEnabled(true); }
  // Set while the form is closing, so a waiting check or the owner can tell that this has
  // happened.
  void closing() override { closed = true; }

  std::function<void()> whileOpen;
  bool closed = false;
  TextBox answer{*this, u"answer"};
  Button closeButton{*this, u"close", u"閉じる"};
  Timer script{*this, u"script"};

 private:
  void runScript() {
    // The timer stops first, because whileOpen may itself run messages and a further tick would
    // start it a second time.
    script.setEnabled(false);
    if (whileOpen) whileOpen();
  }
};

// A main form whose modal form closes it: the modal form must close first.
class OwnerForm : public Form {
 public:
  explicit OwnerForm(Host& host) : Form(host, u"owner", u"持ち主") {
    opener.setInterval(30);
    opener.onTick = [this] {
      // Stopped before showModal(), whose nested loop keeps timers running: the next tick would
      // otherwise open the child again.
      opener.setEnabled(false);
      child.showModal();
      log += u"returned;";
    };
    // The lambda belongs to the owner, so close() closes the owner and not the child, while the
    // child's showModal() is still running below it.
    child.whileOpen = [this] { close(); };
  }
  void load() override { opener.setEnabled(true); }
  // What it writes depends on whether the child's closing() has run yet. main() expects "owner
  // after child;returned;": the child closes, then the owner, and then showModal() comes back to
  // the opener's handler.
  void closing() override { log += child.closed ? u"owner after child;" : u"owner first;"; }

  std::u16string log;
  Timer opener{*this, u"opener"};
  ModalForm child{host()};
};

class MainForm : public Form {
 public:
  // The form keeps the host as a Win32Host as well, because the checks need native window handles.
  // Its handlers note what they saw in log or in a counter, which the checks clear and compare.
  explicit MainForm(Win32Host& host) : Form(host, u"main", u"自己診断"), host_(host) {
    width = 480;
    height = 320;
    // checkMenuBar() finds items by position: save 0, print 1, the separator 2, findNext 3,
    // failing 4 and, once it is shown, hidden 5. Adding an item here shifts those numbers.
    MenuItem& file = menuBar().add(u"fileMenu", u"ファイル(&F)");
    file.add(u"save", u"保存(&S)", plain(key::function(2))).onClick = [this] { log += u"save;"; };
    file.add(u"print", u"印刷(&P)", ctrl(key::letter('P'))).onClick = [this] { log += u"print;"; };
    file.addSeparator();
    file.add(u"findNext", u"次を検索(&N)", shift(key::function(3))).onClick = [this] {
      log += u"find;";
    };
    // Logs before it throws, so checkKeyDispatch() can tell that the shortcut ran as well as that
    // the exception was reported.
    file.add(u"failing", u"失敗する(&T)", ctrl(key::letter('T'))).onClick = [this] {
      log += u"throw;";
      throw std::runtime_error("a failing handler");
    };
    hidden = &file.add(u"hidden", u"隠し(&H)", ctrl(key::letter('H')));
    hidden->onClick = [this] { log += u"hidden;"; };
    hidden->setVisible(false);

    keyPreview = true;
    // Two keys are caught ahead of the focused control. F5 leaves "preview;" in the log and
    // doubles as an end marker in checkLengthLimit(). M is taken only while onKeyM is set and
    // types its letter otherwise; handled is already set when onKeyM runs, which may return much
    // later.
    onKeyDown = [this](KeyEvent& e) {
      if (e.keyCode == key::function(5)) {
        log += u"preview;";
        e.handled = true;
      }
      if (e.keyCode == key::letter('M') && !e.ctrl && onKeyM) {
        e.handled = true;
        onKeyM();
      }
    };
    text1.setBounds(10, 10, 200, 24);
    text1.onGotFocus = [this] { log += u"focus:text1;"; };
    text1.onChange = [this] { ++textChanges; };
    text1.onKeyDown = [this](KeyEvent& e) {
      // Marking the key down as handled must also suppress the character it would type;
      // checkKeyDispatch() looks for a stray "q" in the text.
      if (e.keyCode == key::letter('Q') && !e.ctrl) {
        log += u"swallowed;";
        e.handled = true;
      }
    };
    memo.multiLine = true;
    memo.setBounds(10, 40, 200, 60);
    memo.onGotFocus = [this] { log += u"focus:memo;"; };
    list.setBounds(10, 110, 200, 80);
    list.onChange = [this] { ++listChanges; };
    combo.setBounds(10, 200, 200, 24);
    check.setBounds(10, 230, 200, 22);
    calendar.setBounds(230, 10, 240, 200);
    calendar.onChange = [this] { ++dateChanges; };
    ok.isDefault = true;
    ok.setBounds(230, 280, 100, 28);
    ok.onClick = [this] { log += u"ok;"; };
    cancel.isCancel = true;
    cancel.setBounds(340, 280, 100, 28);
    cancel.onClick = [this] { log += u"cancel;"; };
    centredBox.centred = true;
    // This box and wrappedMemo are there for the style checks, and stay out of the tab order.
    centredBox.tabStop = false;
    centredBox.setBounds(10, 260, 100, 24);
    wrappedMemo.multiLine = true;
    wrappedMemo.scrollBars = true;
    wrappedMemo.wrapLines = true;
    wrappedMemo.font = TextFont{u"ＭＳ ゴシック", 12, kJapaneseCharset};
    wrappedMemo.tabStop = false;
    wrappedMemo.setBounds(120, 260, 100, 50);
    start.setInterval(50);
    // The whole script runs inside this one tick, and so inside the host's main loop. The timer
    // stops first, because the script runs messages itself and would otherwise be started again
    // after 50 ms.
    start.onTick = [this] {
      start.setEnabled(false);
      script();
      PostMessageW(host_.formWindow(*this), WM_CLOSE, 0, 0);  // as the close box does
    };
    tick.setInterval(20);
    tick.onTick = [this] { ++ticks; };
    helper.setInterval(40);
    helper.onTick = [this] {
      // Runs at most one action per tick. The action is taken off the queue before it is called,
      // because it may run messages: a nested tick would otherwise find the same action at the
      // front and run it twice.
      if (helperActions.empty()) return;
      auto action = std::move(helperActions.front());
      helperActions.pop_front();
      action();
    };
  }

  void load() override {
    // Both timers start here rather than in the constructor, so the script cannot begin before the
    // form is loaded.
    start.setEnabled(true);
    helper.setEnabled(true);
    log += u"load;";
  }
  void closing() override { log += u"closing;"; }

  // Everything below runs inside the main form's message loop.
  void script();

  std::u16string log;
  int textChanges = 0, listChanges = 0, dateChanges = 0, ticks = 0;
  MenuItem* hidden = nullptr;
  std::deque<std::function<void()>> helperActions;  // run while a dialog waits
  // Empty until checkModalForm() sets it.
  std::function<void()> onKeyM;

  // The order of declaration is also the order of the native control ids: list is the third
  // control, and checkModelToNative() looks it up at kFirstControlId + 2.
  TextBox text1{*this, u"text1"};
  TextBox memo{*this, u"memo"};
  ListBox list{*this, u"list"};
  ComboBox combo{*this, u"combo"};
  CheckBox check{*this, u"check", u"確認する"};
  MonthCalendar calendar{*this, u"calendar"};
  Button ok{*this, u"ok", u"OK"};
  Button cancel{*this, u"cancel", u"キャンセル"};
  TextBox centredBox{*this, u"centredBox"};
  TextBox wrappedMemo{*this, u"wrappedMemo"};
  Timer start{*this, u"start"};
  Timer tick{*this, u"tick"};
  Timer helper{*this, u"helper"};

 private:
  HWND native(const Control& c) const { return host_.controlWindow(c); }
  bool wait(const std::function<bool()>& condition) { return waitFor(host_, condition); }
  void checkTyping();
  void checkKeyDispatch();
  void checkFocusKeys();
  void checkModelToNative();
  void checkLengthLimit();
  void checkTextBoxStyles();
  void checkLists();
  void checkCheckBoxAndCalendar();
  void checkMenuBar();
  void checkTimers();
  void checkHiddenForm();
  void checkTrayIcon();
  void checkInputMethod();
  void checkWaits();
  void checkClipboardAndSendKeys();
  void checkDialogs();
  void checkModalForm();

  Win32Host& host_;
};

void MainForm::checkTyping() {
  // Has to be the first check, since it compares the log from the very start of the form and
  // nothing may have moved the focus yet.
  expect(focused() == &text1 && GetFocus() == native(text1), "the initial focus is on text1");
  expect(log == u"load;focus:text1;", "load ran before the first focus", log);
  press('A');
  press('B');
  typeText(u"予定");
  expect(wait([&] { return text1.text() == u"ab予定"; }), "typed text reaches the model",
         text1.text());
  // The four changes are "a", "b", "予" and "定". The count is read after the wait, when the whole
  // text has arrived.
  expect(textChanges == 4, "one change per typed character");
}

void MainForm::checkKeyDispatch() {
  log.clear();
  // Keys are handled in the order sent, so Z at the end serves as a marker: once "z" is in the
  // box, the keys before it have been dealt with and their effects can be compared.
  press('Q');  // swallowed by text1's handler: no character may arrive
  press(key::function(2));
  press('P', true);
  press(key::function(3), false, true);
  press(key::function(5));
  press('T', true);
  press('H', true);  // the item is hidden: no shortcut
  press('Z');
  expect(wait([&] { return text1.text() == u"ab予定z"; }), "swallowed keys type nothing",
         text1.text());
  // One entry for each of Q, F2, Ctrl+P, Shift+F3, F5 and Ctrl+T. Ctrl+H adds nothing because its
  // item is hidden, and Z is plain typing.
  expect(log == u"swallowed;save;print;find;preview;throw;",
         "control handler, menu shortcuts and key preview in order", log);
  expect(reported.failures.size() == 1 && reported.failures[0].window == u"main" &&
             reported.failures[0].handler == u"failing.onClick" &&
             reported.failures[0].message == "a failing handler",
         "a handler's failure reaches the reporter with window, handler and message",
         reported.failures.empty() ? u"(none)" : reported.failures[0].handler);
  // Forgets the failure caused on purpose, because main() ends by expecting that no other was
  // reported.
  reported.failures.clear();
}

void MainForm::checkFocusKeys() {
  log.clear();
  press(VK_RETURN);
  expect(wait([&] { return log == u"ok;"; }), "Enter in a one-line box clicks the default button",
         log);
  press(VK_TAB);
  expect(wait([&] { return focused() == &memo; }) && GetFocus() == native(memo),
         "Tab moves the focus to the next control");
  press(VK_RETURN);
  press('X');
  // The edit stores a new line as the pair \r\n, so Enter and X together give three characters.
  expect(wait([&] { return memo.text() == u"\r\nx"; }), "Enter in a multi-line box is a new line",
         memo.text());
  press(VK_TAB, false, true);
  expect(wait([&] { return focused() == &text1; }), "Shift+Tab moves the focus back");
  press(VK_ESCAPE);
  expect(wait([&] { return log.ends_with(u"cancel;"); }), "Esc clicks the cancel button", log);
  // The whole sequence is compared: Enter gives "ok;", Tab "focus:memo;", Shift+Tab "focus:text1;"
  // and Esc "cancel;". Enter and X in the memo add nothing.
  expect(log == u"ok;focus:memo;focus:text1;cancel;", "each focus move is heard once", log);
}

void MainForm::checkModelToNative() {
  // setText() counts as one change by itself. A one-line edit also notifies its parent when its
  // text is set by the program; if the host passed that on as typing, the count would rise by two.
  const int before = textChanges;
  text1.setText(u"日本語の予定");
  expect(nativeText(native(text1)) == u"日本語の予定", "the program's text reaches the edit");
  expect(textChanges == before + 1, "the edit's echo of the program's text is not a change");
  text1.setSelection(1, 2);
  expect(nativeSelection(native(text1)) == std::pair<DWORD, DWORD>{1, 3},
         "the program's selection reaches the edit");
  // An edit sends no notification when its selection moves, so the model has to fetch it when
  // asked. In "日本語の予定" the range 3 to 6 is "の予定", which the model gives as start 3, length 3.
  SendMessageW(native(text1), EM_SETSEL, 3, 6);
  expect(text1.selStart() == 3 && text1.selLength() == 3 && text1.selectedText() == u"の予定",
         "the model reads the edit's selection");
  // Replacing "の予定" leaves "日本語は", with the caret behind its fourth character.
  // checkClipboardAndSendKeys() later expects this text again.
  text1.replaceSelection(u"は");
  expect(nativeText(native(text1)) == u"日本語は" &&
             nativeSelection(native(text1)) == std::pair<DWORD, DWORD>{4, 4},
         "replacing the selection updates text and caret");
  memo.setReadOnly(true);
  expect((GetWindowLongPtrW(native(memo), GWL_STYLE) & ES_READONLY) != 0,
         "read-only reaches the edit");
  memo.setVisible(false);
  expect(!IsWindowVisible(native(memo)), "hiding reaches the control");
  // Shown again because later checks put the focus on memo. It stays read-only from here on.
  memo.setVisible(true);
  ok.setEnabled(false);
  expect(!IsWindowEnabled(native(ok)), "disabling reaches the control");
  ok.setEnabled(true);
  setCaption(u"自己診断（変更後）");
  expect(nativeText(host_.formWindow(*this)) == u"自己診断（変更後）",
         "the caption follows the form");
  const HWND byId = GetDlgItem(host_.formWindow(*this), ui::win32::kFirstControlId + 2);
  expect(byId == native(list), "control ids follow the declaration order");
}

void MainForm::checkLengthLimit() {
  // Kept so the text can be put back after the table has overwritten it.
  const std::u16string textBefore = text1.text();
  text1.focus();
  for (const tests::TextLimitCase& c : tests::kTextLimitCases) {
    // The limit is set before the text, so a row may also check that the program can go past it:
    // "012345" under a limit of 4 must survive whole.
    text1.setMaxLength(c.maxLength);
    text1.setText(c.before);
    text1.setSelection(c.selStart, c.selLength);
    // Cleared after setText(), which counts as a change itself. Only typed keys are left to count.
    textChanges = 0;
    log.clear();
    typeText(c.typed);
    press(key::function(5));  // every key before it has been handled when it arrives
    const bool handled = wait([&] { return log == u"preview;"; });
    // Both the model and the native edit must hold the expected text. With limit 4, text "0101"
    // and two characters selected from position 1, typing 7 gives "071" and one change. With "01"
    // and the keys 2, 3 and 4, the first two fit and the third is refused: "0123", two changes.
    expect(handled && text1.text() == c.after && nativeText(native(text1)) == c.after &&
               textChanges == c.changes,
           c.what, text1.text() + u" / " + base::toText(textChanges) + u" changes");
  }
  text1.setMaxLength(0);
  text1.setText(textBefore);
  text1.setSelection(textBefore.size());
}

void MainForm::checkTextBoxStyles() {
  auto style = [&](const Control& c) { return GetWindowLongPtrW(native(c), GWL_STYLE); };
  expect((style(centredBox) & ES_CENTER) != 0 && (style(text1) & ES_CENTER) == 0,
         "a centred box is centred, the others are not");
  // Comparing the masked style with WS_VSCROLL alone also proves the other two bits clear.
  // ES_AUTOHSCROLL matters as much as the scroll bar: with it, a multi-line edit scrolls sideways
  // instead of wrapping.
  expect((style(wrappedMemo) & (WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL)) == WS_VSCROLL,
         "a box whose lines wrap has only a vertical scroll bar");
  // A control that draws with the system font answers WM_GETFONT with null. GetObjectW then fills
  // in nothing, and the zeroed structure gives an empty face name.
  auto fontOf = [&](const Control& c) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(native(c), WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof(font), &font);
    return font;
  };
  const LOGFONTW own = fontOf(wrappedMemo);
  const int dpi = ui::win32::windowDpi(host_.formWindow(*this));
  // A negative lfHeight is the character height in pixels without internal leading, and a point is
  // 1/72 inch: 12 points are -16 at 96 DPI and -24 at 144.
  expect(ui::win32::fromWide(own.lfFaceName) == u"ＭＳ ゴシック" &&
             own.lfCharSet == SHIFTJIS_CHARSET && own.lfHeight == -MulDiv(12, dpi, 72),
         "a box with a font of its own shows it", ui::win32::fromWide(own.lfFaceName));
  expect(ui::win32::fromWide(fontOf(text1).lfFaceName) != u"ＭＳ ゴシック",
         "the other boxes keep the window's font");
}

void MainForm::checkLists() {
  for (const char16_t* item : {u"元日", u"成人の日", u"建国記念の日"}) list.addItem(item);
  list.setSelectedIndex(1);
  expect(SendMessageW(native(list), LB_GETCOUNT, 0, 0) == 3 &&
             SendMessageW(native(list), LB_GETCURSEL, 0, 0) == 1,
         "items and selection reach the list box");
  // Discards whatever filling the list and selecting by program may have counted, so the Down key
  // must account for exactly one change.
  listChanges = 0;
  list.focus();
  press(VK_DOWN);
  expect(wait([&] { return list.selectedIndex() == 2; }), "the user's selection reaches the model");
  expect(listChanges == 1, "one change per selection, no echo");
  // The item removed lies above the selected one, so indexes shift. The check does not fix the new
  // index; it asks that the model and the list box agree on it.
  list.removeItem(0);
  expect(SendMessageW(native(list), LB_GETCOUNT, 0, 0) == 2 &&
             SendMessageW(native(list), LB_GETCURSEL, 0, 0) == list.selectedIndex(),
         "removing an item keeps native and model selection alike");

  for (const char16_t* item : {u"毎日", u"毎週", u"毎月"}) combo.addItem(item);
  combo.setSelectedIndex(0);
  expect(nativeText(native(combo)) == u"毎日", "the combo box shows the selected item");
  combo.focus();
  press(VK_DOWN);
  expect(wait([&] { return combo.selectedIndex() == 1; }) && combo.text() == u"毎週",
         "the user's combo selection reaches the model", combo.text());
  // End puts the caret behind the text and drops any selection, so the typed character is appended
  // and "毎週" becomes "毎週と" instead of being replaced.
  press(VK_END);
  typeText(u"と");
  expect(wait([&] { return combo.text() == u"毎週と"; }),
         "typing in the combo box reaches the model", combo.text());
}

void MainForm::checkCheckBoxAndCalendar() {
  check.focus();
  press(VK_SPACE);
  expect(wait([&] { return check.checked(); }), "Space checks the check box in the model");
  check.setChecked(false);
  expect(SendMessageW(native(check), BM_GETCHECK, 0, 0) == BST_UNCHECKED,
         "the program's check state reaches the control");

  calendar.setDate(base::makeDate(2001, 7, 31));
  SYSTEMTIME shown{};
  SendMessageW(native(calendar), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
  expect(shown.wYear == 2001 && shown.wMonth == 7 && shown.wDay == 31,
         "the program's date reaches the calendar");
  // The calendar has not been touched by any earlier check, so its counter needs no reset and
  // still stands at zero.
  expect(dateChanges == 0, "the program's date is not a user change");
  calendar.focus();
  press(VK_LEFT);
  expect(wait([&] { return calendar.date() == base::makeDate(2001, 7, 30); }),
         "the user's date reaches the model", base::formatSlashed(calendar.date()));
  press(VK_NEXT);
  // Left went from 31 to 30 July and Page Down goes on to 30 August. The two keys make two
  // changes; an echo of either would show as a third.
  expect(wait([&] { return calendar.date() == base::makeDate(2001, 8, 30); }) && dateChanges == 2,
         "Page Down moves a month, one change per key", base::formatSlashed(calendar.date()));
}

void MainForm::checkMenuBar() {
  const HWND window = host_.formWindow(*this);
  // The submenu is fetched anew after each change to an item, so the check does not rely on the
  // handle outliving the change.
  HMENU file = GetSubMenu(GetMenu(window), 0);
  auto itemText = [&](int position) {
    wchar_t text[64] = {};
    GetMenuStringW(file, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return ui::win32::fromWide(text);
  };
  // The five entries are save, print, the separator, findNext and failing: a hidden item is left
  // out of the native menu, not merely grayed. The tab character sets off the shortcut, which
  // Windows draws in a column of its own.
  expect(GetMenuItemCount(file) == 5 && itemText(0) == u"保存(&S)\tF2" &&
             itemText(1) == u"印刷(&P)\tCtrl+P" && itemText(3) == u"次を検索(&N)\tShift+F3",
         "menu items carry their shortcut text", itemText(0));
  hidden->setVisible(true);
  file = GetSubMenu(GetMenu(window), 0);
  expect(GetMenuItemCount(file) == 6, "a shown item joins the native menu");
  hidden->setEnabled(false);
  file = GetSubMenu(GetMenu(window), 0);
  expect((GetMenuState(file, 5, MF_BYPOSITION) & MF_GRAYED) != 0, "a disabled item is grayed");
  hidden->setEnabled(true);
  hidden->setChecked(true);
  file = GetSubMenu(GetMenu(window), 0);
  expect((GetMenuState(file, 5, MF_BYPOSITION) & MF_CHECKED) != 0, "a checked item is checked");
  log.clear();
  // A menu choice arrives as WM_COMMAND with the item's id in the low word and zero in the high
  // word. SendMessageW returns after the window has handled it, so the log can be read at once.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetMenuItemID(file, 0), 0), 0);
  expect(log == u"save;", "choosing a menu item clicks it", log);
  RECT client;
  GetClientRect(window, &client);
  const int dpi = ui::win32::windowDpi(window);
  // A client rectangle starts at 0, 0, so right and bottom are the width and height.
  expect(client.right == ui::win32::scaleToDpi(width, dpi) &&
             client.bottom == ui::win32::scaleToDpi(height, dpi),
         "the client size is the form's size at the window's DPI",
         base::toText(client.right) + u"x" + base::toText(client.bottom) + u" at " +
             base::toText(dpi));
}

void MainForm::checkTimers() {
  ticks = 0;
  tick.setEnabled(true);
  expect(wait([&] { return ticks >= 3; }), "an enabled timer ticks");
  tick.setEnabled(false);
  const int stopped = ticks;
  // Sleeps for five intervals without running messages, then lets them run, so a tick left over
  // from the stopped timer would be delivered and counted here.
  Sleep(100);
  host_.doEvents();
  expect(ticks == stopped, "a disabled timer stays quiet");
}

void MainForm::checkHiddenForm() {
  const HWND window = host_.formWindow(*this);
  host_.setFormVisible(*this, false);
  expect(!IsWindowVisible(window), "a hidden form's window is hidden");
  // The form has to remember this request, since Windows cannot give the keyboard to a control in
  // a hidden window.
  memo.focus();  // waits until the form is shown again
  host_.setFormVisible(*this, true);
  expect(IsWindowVisible(window) && focused() == &memo && GetFocus() == native(memo),
         "a focus asked for while hidden arrives when shown");
  text1.focus();
}

void MainForm::checkTrayIcon() {
  const HWND window = host_.formWindow(*this);
  std::vector<TrayButton> presses;
  bool added = true;
  // Taking the icon can fail with a system_error. That counts as one failed check, and the rest of
  // this function is skipped while the run goes on.
  try {
    // The handler refers to the local presses, so the icon must be removed before this function
    // returns.
    host_.addTrayIcon(*this, u"デイリーフ", [&](TrayButton button) {
      presses.push_back(button);
      host_.setFormVisible(*this, true);
    });
  } catch (const std::system_error& e) {
    added = false;
    expect(false, "the notification area takes the icon", base::fromUtf8(e.what()));
  }
  if (!added) return;
  memo.focus();
  host_.setFormVisible(*this, false);
  // What the shell sends when the icon is clicked.
  PostMessageW(window, ui::win32::kNotificationMessage, 1, WM_MOUSEMOVE);
  PostMessageW(window, ui::win32::kNotificationMessage, 1, WM_RBUTTONDOWN);
  // Presses must hold exactly one Right: the mouse move posted first may neither show the window
  // nor reach the handler.
  expect(wait([&] { return IsWindowVisible(window) != FALSE; }) &&
             presses == std::vector<TrayButton>{TrayButton::Right},
         "a right press on the icon brings the hidden window back");
  expect(wait([&] { return GetFocus() == native(memo); }) && focused() == &memo,
         "the focus is where it was before hiding");
  host_.setFormVisible(*this, false);
  PostMessageW(window, ui::win32::kNotificationMessage, 1, WM_LBUTTONDOWN);
  expect(wait([&] { return IsWindowVisible(window) != FALSE; }) && presses.size() == 2 &&
             presses[1] == TrayButton::Left,
         "so does a left press");
  host_.removeTrayIcon(*this);
  PostMessageW(window, ui::win32::kNotificationMessage, 1, WM_LBUTTONDOWN);
  // Lets messages run for a moment, so the press posted after the removal has its chance to arrive
  // before the count is read.
  host_.wait(100);
  expect(presses.size() == 2, "a removed icon hears nothing");
  text1.focus();
}

void MainForm::checkInputMethod() {
  host_.setInputMethodOpen(text1, true);
  // The state is read back from the native window, not from the host. An empty optional equals
  // neither true nor false, so a state that cannot be read fails the check.
  const std::optional<bool> opened = ui::win32::inputMethodOpenFor(native(text1));
  host_.setInputMethodOpen(text1, false);
  const std::optional<bool> closed = ui::win32::inputMethodOpenFor(native(text1));
  expect(opened == true && closed == false, "the input method opens and closes for a text box");
}

// The processor time the program has used so far, in milliseconds.
ULONGLONG processorMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  // A FILETIME counts steps of 100 nanoseconds in two 32-bit halves; 10,000 steps make a
  // millisecond, so 20,000,000 come out as 2000.
  auto ms = [](const FILETIME& t) {
    return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000;
  };
  return ms(kernel) + ms(user);
}

void MainForm::checkWaits() {
  ticks = 0;
  tick.setEnabled(true);
  expect(host_.waitUntil([&] { return ticks >= 3; }, 5000), "a wait ends when its condition holds");
  const ULONGLONG startedAt = GetTickCount64();
  const ULONGLONG processorBefore = processorMs();
  const int ticksBefore = ticks;
  // The condition cannot come true, so this wait has to last its full 500 ms, and the tick timer
  // must go on running meanwhile.
  const bool done = host_.waitUntil([] { return false; }, 500);
  const ULONGLONG waited = GetTickCount64() - startedAt;
  // Taken straight after the wait, before any output. A loop that polled without sleeping would
  // use close to 500 ms of processor time, well over the limit of 250 below.
  const ULONGLONG used = processorMs() - processorBefore;
  tick.setEnabled(false);
  expect(!done && waited >= 500, "a wait ends when its time is up",
         base::toText(static_cast<int>(waited)) + u" ms");
  expect(ticks > ticksBefore, "timers tick during a wait");
  expect(used < 250, "a wait sleeps instead of spinning",
         base::toText(static_cast<int>(used)) + u" ms of processor time in 500 ms");
}

void MainForm::checkClipboardAndSendKeys() {
  host_.setClipboardText(u"貼り付け");
  expect(host_.clipboardText() == u"貼り付け", "the clipboard keeps Unicode text");
  text1.focus();
  // Everything is selected so that the paste replaces the text instead of adding to it.
  text1.setSelection(0, text1.text().size());
  host_.sendKeys(ctrl(key::letter('V')));
  // Read without a wait in between: sendKeys() must have had its effect on the edit by the time it
  // returns.
  expect(text1.text() == u"貼り付け", "sent Ctrl+V pastes into the edit", text1.text());
  host_.sendKeys(ctrl(key::letter('Z')));
  // Undo brings back the text checkModelToNative() left and checkLengthLimit() restored.
  expect(text1.text() == u"日本語は", "sent Ctrl+Z undoes", text1.text());
  log.clear();
  text1.setSelection(0);
  host_.sendKeys(plain(key::function(2)));  // a shortcut, yet sent keys only reach the control
  // End follows F2 as a marker: with the caret at the end, the F2 before it has been handled too,
  // and the empty log below means something.
  host_.sendKeys(plain(key::kEnd));
  expect(wait([&] { return text1.selStart() == text1.text().size(); }),
         "sent keys reach the focused control");
  expect(log.empty(), "sent keys do not run menu shortcuts", log);
  PostMessageW(native(text1), WM_KEYDOWN, VK_F2, 1);  // as a driver posts keys
  // Shows that sendKeys() suppresses shortcuts for its own keys and does not leave them switched
  // off afterwards.
  expect(wait([&] { return log == u"save;"; }), "posted keys after sent keys run shortcuts", log);
}

HWND foregroundDialog(HWND main) {
  // The host's calls return no handle to the dialogs they open, so the box is found as the window
  // in front. Null means the main form is still there.
  const HWND window = GetForegroundWindow();
  return window != main ? window : nullptr;
}

void MainForm::checkDialogs() {
  const HWND main = host_.formWindow(*this);
  std::u16string prompt, shownDefault;
  std::pair<DWORD, DWORD> selection;
  // Queued before the dialog opens, because inputBox() does not return until it closes. The helper
  // timer ticks in the dialog's own message loop and runs the action there; what it stores in the
  // locals is compared afterwards.
  helperActions.push_back([&] {
    const HWND box = foregroundDialog(main);
    prompt = nativeText(GetDlgItem(box, ui::win32::kInputBoxPromptId));
    shownDefault = nativeText(GetDlgItem(box, ui::win32::kInputBoxEditId));
    selection = nativeSelection(GetDlgItem(box, ui::win32::kInputBoxEditId));
    typeText(u"20010731");
    press(VK_RETURN);
  });
  const auto typed = host_.inputBox(u"日付を入力してください。", u"日付", u"2001/07/30");
  expect(typed == u"20010731", "the input box returns what was typed over the default",
         typed.value_or(u"(cancelled)"));
  // The default "2001/07/30" has ten characters, so the selection {0, 10} covers it all. That is
  // why the typed date replaces it instead of joining it.
  expect(prompt == u"日付を入力してください。" && shownDefault == u"2001/07/30" &&
             selection == std::pair<DWORD, DWORD>{0, 10},
         "the input box shows its prompt and the selected default", prompt);
  helperActions.push_back([] { press(VK_ESCAPE); });
  // A cancelled box gives no value at all, which differs from an empty string: the default here is
  // empty, so accepting it unchanged must not look the same.
  expect(!host_.inputBox(u"日付", u"日付", u"").has_value(), "Esc cancels the input box");

  std::u16string title;
  helperActions.push_back([&] {
    const HWND box = foregroundDialog(main);
    title = nativeText(box);
    // What the No button sends when clicked. A Yes/No message box cannot be cancelled with Esc, so
    // a key press would not do for closing it.
    SendMessageW(box, WM_COMMAND, IDNO, 0);
  });
  const Answer answer =
      host_.messageBox(u"上書きしますか。", Buttons::YesNo, Icon::Question, u"上書き");
  expect(answer == Answer::No && title == u"上書き", "the message box answers No", title);
}

void MainForm::checkModalForm() {
  const HWND main = host_.formWindow(*this);
  ModalForm modal(host_);
  bool ownerDisabled = false;
  bool modalFocused = false;
  bool sawShortcutInModal = false;
  modal.whileOpen = [&] {
    // Noted while the form is open, because these states are gone once it has closed; the checks
    // follow further down.
    ownerDisabled = !IsWindowEnabled(main);
    modalFocused = modal.focused() == &modal.answer;
    typeText(u"はい");
    waitFor(host_, [&] { return modal.answer.text() == u"はい"; });
    const auto saves = log;
    press(key::function(2));  // the main form's shortcut is not the modal form's
    press(VK_ESCAPE);
    waitFor(host_, [&] { return modal.closed; });
    // Compared after the form has closed: Esc was sent behind F2, so by then F2 has been handled
    // and a "save;" would be in the log.
    sawShortcutInModal = log != saves;
  };
  text1.focus();
  // Cleared after text1 took the focus, so the final comparison sees only the focus coming back,
  // and sees it exactly once.
  log.clear();
  ticks = 0;
  tick.setEnabled(true);
  // Opened from the handler of a key that also types a character: the
  // nested loop must not deliver that character.
  const std::u16string textBefore = text1.text();
  onKeyM = [&] { modal.showModal(); };  // returns when the modal form has closed
  press('M');
  // M is handled inside this wait, and the modal loop then runs nested within it. By the time the
  // wait returns, showModal() has come back and the owner's state can be checked.
  wait([&] { return modal.closed; });
  tick.setEnabled(false);
  expect(modal.closed && host_.formWindow(modal) == nullptr, "the modal form ran and closed");
  expect(ownerDisabled && IsWindowEnabled(main), "the owner is disabled only while it is open");
  expect(modalFocused && modal.answer.text() == u"はい",
         "the modal form had the focus and the input", modal.answer.text());
  expect(!sawShortcutInModal, "the owner's shortcuts stay with the owner");
  expect(text1.text() == textBefore, "the swallowed key typed nothing meanwhile", text1.text());
  expect(ticks > 0, "the owner's timers run in the nested loop");
  expect(focused() == &text1 && GetFocus() == native(text1) && log == u"focus:text1;",
         "the focus comes back to the owner's control", log);
}

void MainForm::script() {
  // The order matters, since the checks share one form and build on each other's leftovers.
  // checkKeyDispatch() continues the text from checkTyping() and needs the hidden menu item still
  // hidden, which checkMenuBar() changes; checkClipboardAndSendKeys() undoes back to the text from
  // checkModelToNative().
  checkTyping();
  checkKeyDispatch();
  checkFocusKeys();
  checkModelToNative();
  checkLengthLimit();
  checkTextBoxStyles();
  checkLists();
  checkCheckBoxAndCalendar();
  checkMenuBar();
  checkTimers();
  checkHiddenForm();
  checkTrayIcon();
  checkInputMethod();
  checkWaits();
  checkClipboardAndSendKeys();
  checkDialogs();
  checkModalForm();
  // Leaves the log empty, so main() can expect it to hold just "closing;".
  log.clear();
}

// --- the key policy's table of cases ---------------------------------------------

// True when the keyboard focus is in the control's window (or its edit).
bool hasNativeFocus(Win32Host& host, const Control& control) {
  // A combo box's focus sits in the edit inside it, hence the test for a child window. The null
  // test keeps a missing focus from matching a control that has no window.
  const HWND window = host.controlWindow(control);
  const HWND focus = GetFocus();
  return focus != nullptr && (focus == window || IsChild(window, focus));
}

class KeyPolicyRunner : public tests::KeyPolicyForm {
 public:
  // Runs the shared table with real key events. As in MainForm, a timer starts it from inside the
  // main loop and stops itself first, because the cases run messages.
  explicit KeyPolicyRunner(Win32Host& host) : KeyPolicyForm(host), host_(host) {
    start.setInterval(50);
    start.onTick = [this] {
      start.setEnabled(false);
      runCases();
      PostMessageW(host_.formWindow(*this), WM_CLOSE, 0, 0);
    };
  }
  void load() override { start.setEnabled(true); }

 private:
  void runCases() {
    for (const tests::KeyPolicyCase& c : tests::kKeyPolicyCases) {
      // The order is fixed: reset() would undo what prepare sets, and prepare has to be done
      // before the first key.
      reset();
      if (c.prepare != nullptr) c.prepare(*this);
      Control* from = find(c.from);
      from->focus();
      // The model's focus and the native one must both have arrived, since the keys go to
      // whichever window really has the keyboard.
      waitFor(host_, [&] { return focused() == from && hasNativeFocus(host_, *from); });
      // keysDone is not reset between cases, so the end marker F12 is recognised by the count
      // rising above this value.
      const int before = keysDone;
      for (const KeyChord& key : c.keys) {
        if (!key.empty()) press(key);
      }
      press(key::function(12));  // every key before it has been handled when it arrives
      const bool handled = waitFor(host_, [&] { return keysDone > before; });
      const std::u16string focusName = focused() != nullptr ? focused()->name() : u"(none)";
      // Without the end marker the check fails even if focus and log look right, since keys may
      // still be on their way. The detail shows both values as found.
      expect(handled && focusName == c.focusAfter && log == c.log, c.what,
             focusName + u" / " + log);
    }
    reset();  // the window closes again when the cases are done
  }

  Win32Host& host_;
  Timer start{*this, u"start"};
};

// --- modal forms three deep ------------------------------------------------------

class ScriptedChainForm : public tests::ChainForm {
 public:
  // Uses a timer of its own for the script; the inherited ticker goes on counting independently.
  ScriptedChainForm(Host& host, std::u16string name) : ChainForm(host, std::move(name)) {
    script.setInterval(30);
    script.onTick = [this] {
      script.setEnabled(false);
      if (whileOpen) whileOpen();
    };
  }
  void load() override {
    // The base class starts the ticker here. Without this call the tick counts would stay at zero
    // and the check on the timers below would fail.
    ChainForm::load();
    script.setEnabled(true);
  }
  std::function<void()> whileOpen;
  Timer script{*this, u"script"};
};

void checkModalChain(Win32Host& host) {
  // Each form's whileOpen opens the next one, so the showModal() calls nest: level3 runs inside
  // level2's call, that inside level1's, and that inside main's loop. The results are gathered in
  // locals on the way back and checked after runMain() returns.
  ScriptedChainForm main(host, u"main"), level1(host, u"level1"), level2(host, u"level2"),
      level3(host, u"level3");
  bool ownedRight = false, ownersDisabled = false, ticksBelow = false;
  bool backIn[3] = {false, false, false};  // main, level1, level2 got their focus back
  // Focuses the second box, opens the next form and, when it has closed,
  // checks that the focus came back there once.
  auto openNext = [&](ScriptedChainForm& self, ScriptedChainForm& next, bool& back) {
    // The second box is chosen because it is not the first in tab order: a host that merely
    // focused the first control on return would be caught.
    self.second.focus();
    waitFor(host, [&] { return hasNativeFocus(host, self.second); });
    // Cleared once the focus has settled, so the comparison below accepts a single "second;" and
    // nothing besides.
    self.log.clear();
    next.showModal();
    back = waitFor(host, [&] {
      return self.focused() == &self.second && hasNativeFocus(host, self.second) &&
             self.log == u"second;";
    });
  };
  auto closeByEsc = [&](ScriptedChainForm& self) {
    // Esc works through the form's cancel button, whose handler closes it. The wait ends when the
    // host no longer has a window for the form.
    press(VK_ESCAPE);
    waitFor(host, [&] { return host.formWindow(self) == nullptr; });
  };
  level3.whileOpen = [&] {
    const HWND w0 = host.formWindow(main), w1 = host.formWindow(level1),
               w2 = host.formWindow(level2), w3 = host.formWindow(level3);
    // The owners must form a chain, level3 to level2 to level1 to main, and not all point at the
    // main window.
    ownedRight = GetWindow(w3, GW_OWNER) == w2 && GetWindow(w2, GW_OWNER) == w1 &&
                 GetWindow(w1, GW_OWNER) == w0;
    ownersDisabled =
        !IsWindowEnabled(w0) && !IsWindowEnabled(w1) && !IsWindowEnabled(w2) && IsWindowEnabled(w3);
    // The forms below tick every 50 ms, so in the 400 ms wait each has time for several ticks
    // although three modal loops are nested.
    const int ticks0 = main.ticks, ticks1 = level1.ticks, ticks2 = level2.ticks;
    host.wait(400);
    ticksBelow = main.ticks > ticks0 && level1.ticks > ticks1 && level2.ticks > ticks2;
    closeByEsc(level3);
  };
  level2.whileOpen = [&] {
    openNext(level2, level3, backIn[2]);
    // Runs after level3 has closed and the focus is back here, so the Esc reaches level2.
    closeByEsc(level2);
  };
  level1.whileOpen = [&] {
    openNext(level1, level2, backIn[1]);
    closeByEsc(level1);
  };
  main.whileOpen = [&] {
    openNext(main, level1, backIn[0]);
    // Posted rather than sent, so the window closes after this timer handler has returned.
    PostMessageW(host.formWindow(main), WM_CLOSE, 0, 0);
  };
  host.runMain(main);
  expect(ownedRight, "each modal form is owned by the form that opened it");
  expect(ownersDisabled, "every owner below the top form is disabled");
  expect(ticksBelow, "the timers of every form below keep ticking");
  expect(backIn[2] && backIn[1] && backIn[0],
         "each closing form gives the focus back to its owner's control, heard once");
}

}  // namespace

// True when the program runs with the common controls 6, which its manifest
// asks for. Windows' library says so itself; Wine's says 5 but comes from
// the side-by-side folder of version 6.
bool commonControls6(std::u16string& detail) {
  // Only looks the library up and does not load it. If it is not in the process, the answer is
  // false and detail stays empty.
  const HMODULE library = GetModuleHandleW(L"comctl32.dll");
  if (library == nullptr) return false;
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(library, path, MAX_PATH);
  detail = ui::win32::fromWide(path);
  using GetVersionFn = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
  // The cast by way of void* avoids a warning about converting between unrelated function types.
  // The result may be null, which is tested before the call.
  const auto getVersion = reinterpret_cast<GetVersionFn>(
      reinterpret_cast<void*>(GetProcAddress(library, "DllGetVersion")));
  DLLVERSIONINFO info{};
  // DllGetVersion requires the structure's size to be filled in beforehand.
  info.cbSize = sizeof(info);
  if (getVersion != nullptr && SUCCEEDED(getVersion(&info)) && info.dwMajorVersion == 6) {
    return true;
  }
  // Lower-cased first, so the comparison does not depend on how the path is spelled. The "_6." at
  // the end of the search text pins the major version and leaves the rest open.
  const std::u16string folder = base::asciiLower(detail);
  return folder.find(u"common-controls_6595b64144ccf1df_6.") != std::u16string::npos;
}

int main() {
  Win32Host host;
  std::u16string commonControls;
  expect(commonControls6(commonControls), "the manifest brings common controls 6", commonControls);
  // Declared before the forms and in place until main() ends, so failures from all of them land in
  // reported.
  ScopedFailureReporter reportTo(host, reported);
  MainForm form(host);
  host.runMain(form);  // the script runs from a timer and closes the form
  expect(form.log == u"closing;", "closing ran when the form closed", form.log);
  expect(host.formWindow(form) == nullptr, "the main loop ended with the window");

  // The forms run one after another on the same host, each in a main loop that ends when its
  // window closes.
  KeyPolicyRunner keyPolicy(host);
  host.runMain(keyPolicy);
  checkModalChain(host);

  OwnerForm owner(host);
  host.runMain(owner);
  expect(owner.log == u"owner after child;returned;",
         "closing an owner closes its modal form first", owner.log);
  // Covers all the forms above; the failure provoked in checkKeyDispatch() was cleared there.
  expect(reported.failures.empty(), "no other failure was reported",
         reported.failures.empty() ? u"" : reported.failures[0].handler);
  // The first format has no place for the number; printf ignores the extra argument.
  std::printf(failures == 0 ? "win32_host_selftest: all checks passed\n"
                            : "win32_host_selftest: %d checks failed\n",
              failures);
  return failures == 0 ? 0 : 1;
}
