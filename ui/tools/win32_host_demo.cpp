// A form with every kind of control and a menu, shown by the Win32 host.
// Options: --close-after <ms> closes the window by itself (for screenshots).
#include <windows.h>

#include <cwchar>
#include <string>

#include "ui/form.h"
#include "ui/win32/win32_host.h"

namespace {

using namespace ui;

// Builds its whole form in the constructor: menu, bounds, starting values and handlers. The
// control members are declared below the constructor but are built before its body runs, in
// declaration order and after Form, so the body can use them freely. The handlers capture `this`,
// so the form must stay at its address while they can run.
class DemoForm : public Form {
 public:
  explicit DemoForm(Host& host) : Form(host, u"demo", u"予定表 — 表示の見本") {
    width = 520;
    height = 360;
    MenuItem& file = menuBar().add(u"fileMenu", u"ファイル(&F)");
    file.add(u"open", u"開く(&O)...", ctrl(key::letter('O'))).onClick = [this] {
      FileDialogOptions options;
      options.title = u"予定表を開く";
      options.filter = u"テキスト (*.txt)|*.txt|すべてのファイル (*.*)|*.*";
      // A cancelled dialog gives no path and leaves the memo alone. Otherwise the memo shows the
      // path itself; the file is not read.
      if (auto path = this->host().openFileDialog(options)) memo.setText(*path);
    };
    file.add(u"save", u"保存(&S)", plain(key::function(2))).onClick = [this] {
      this->host().messageBox(u"保存しました。", Buttons::Ok, Icon::Information, u"dayleaf");
    };
    file.addSeparator();
    file.add(u"exit", u"終了(&X)").onClick = [this] { close(); };
    MenuItem& view = menuBar().add(u"viewMenu", u"表示(&V)");
    MenuItem& holidays = view.add(u"holidays", u"祝日を表示(&H)", ctrlShift(key::function(8)));
    holidays.setChecked(true);
    // The lambda refers to the menu item, not to a copy, so the item must keep its address when
    // enterDate is added after it.
    holidays.onClick = [&holidays] { holidays.setChecked(!holidays.checked()); };
    view.add(u"enterDate", u"日付を入力(&D)...", ctrl(key::letter('D'))).onClick = [this] {
      if (auto text = this->host().inputBox(u"日付を入力してください。", u"日付", u"2001/07/31")) {
        title.setText(*text);
      }
    };

    caption.setBounds(12, 12, 240, 20);
    title.setBounds(12, 34, 240, 24);
    memoLabel.setBounds(12, 66, 240, 20);
    // multiLine and scrollBars become window styles when the edit is created, and mirrorProperty
    // has no case for them, so they are set before the window exists.
    memo.multiLine = true;
    memo.scrollBars = true;
    memo.setBounds(12, 88, 240, 120);
    memo.setText(u"午前十時　歯医者\r\n午後三時　会議（第二会議室）");
    listLabel.setBounds(12, 216, 240, 20);
    list.setBounds(12, 238, 240, 80);
    for (const char16_t* item : {u"元日", u"成人の日", u"建国記念の日", u"春分の日"}) {
      list.addItem(item);
    }
    // Indexes count from 0, so this selects 成人の日, and the 2 given to the combo selects 毎月. The
    // items must be there first.
    list.setSelectedIndex(1);
    combo.setBounds(268, 12, 240, 24);
    for (const char16_t* item : {u"毎日", u"毎週", u"毎月", u"毎年"}) combo.addItem(item);
    combo.setSelectedIndex(2);
    remind.setBounds(268, 44, 240, 22);
    remind.setChecked(true);
    calendar.setBounds(268, 72, 240, 214);
    calendar.setDate(base::makeDate(2001, 7, 31));
    ok.isDefault = true;
    // The two buttons fill the right column: 268 + 112 = 380, a gap of 16, then 396 + 112 = 508,
    // which leaves a margin of 12 in the width of 520.
    ok.setBounds(268, 318, 112, 28);
    ok.onClick = [this] { title.setText(u"OK が押されました"); };
    cancel.isCancel = true;
    cancel.setBounds(396, 318, 112, 28);
    cancel.onClick = [this] { close(); };
    closer.onTick = [this] { close(); };
  }

  void closeAfter(int ms) {
    // The interval is set before the timer is enabled, so its first run already uses it.
    closer.setInterval(ms);
    closer.setEnabled(true);
  }

  Label caption{*this, u"caption", u"件名(&T):"};
  TextBox title{*this, u"title"};
  Label memoLabel{*this, u"memoLabel", u"メモ(&M):"};
  TextBox memo{*this, u"memo"};
  Label listLabel{*this, u"listLabel", u"祝日(&L):"};
  ListBox list{*this, u"list"};
  ComboBox combo{*this, u"combo"};
  CheckBox remind{*this, u"remind", u"前日に知らせる(&R)"};
  MonthCalendar calendar{*this, u"calendar"};
  Button ok{*this, u"ok", u"OK"};
  Button cancel{*this, u"cancel", u"キャンセル"};
  Timer closer{*this, u"closer"};
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  // Declared before the form, which refers to it, and so destroyed after it.
  ui::win32::Win32Host host;
  DemoForm form(host);
  form.title.setText(u"歯医者の予約");
  if (const wchar_t* option = std::wcsstr(commandLine, L"--close-after ")) {
    // 14 is the length of the option with its trailing space: "--close-after 1500" gives 1500.
    // Text that is no number gives 0.
    form.closeAfter(std::wcstol(option + 14, nullptr, 10));
  }
  host.runMain(form);
  return 0;
}
