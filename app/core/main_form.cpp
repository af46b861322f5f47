/*
 * Sets up the main window and takes it through start-up and closing. The constructor places the
 * controls, builds the menu tree and then attaches the handlers, which find their menu items by
 * name and so need the tree first. Most handlers only pass the event on to the form's date, note
 * and focus methods. load() resets the window, reads the setting files and ends by handing over to
 * a start callback.
 */
#include "app/core/main_form.h"

#include <filesystem>

#include "app/core/main_menu.h"
#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app {

MainForm::MainForm(ui::Host& host, Application& app, bool timedStart)
    : ui::Form(host, u"Form1", u"vizad"), app_(app), timedStart_(timedStart) {
  width = 760;
  height = 560;
  layout();
  buildMainMenu(menuBar());
  connectEvents();
}

void MainForm::connectEvents() {
  MonthView1.onGotFocus = [this] { calendarFocusReading(); };
  MonthView1.onKeyDown = [this](ui::KeyEvent& e) { calendarKeyDown(e); };
  // A date picked in the calendar itself (by mouse) is a date move too.
  MonthView1.onChange = [this] {
    // moveTo() takes its date by reference; the local copy keeps the picked day fixed whatever the
    // move does to the calendar.
    const base::Date picked = MonthView1.date();
    moveTo(picked);
  };
  // n is captured by value, so each handler keeps its own pane number. Slot 0 of PaneChanged stays
  // unused.
  for (int n = 1; n <= 5; ++n) {
    pane(n).onChange = [this, n] { PaneChanged[static_cast<size_t>(n)] = true; };
  }
  text1.onGotFocus = [this] { dailyPaneGotFocus(); };
  for (int n = 2; n <= 5; ++n) pane(n).onGotFocus = [this, n] { paneGotFocus(n); };
  list1.onGotFocus = [this] { holderListGotFocus(); };
  text6.onGotFocus = [this] { noticesGotFocus(); };
  timer4.onTick = [this] { autosave(); };

  menuItem(u"mnusave").onClick = [this] {
    filesave();
    if (app_.on(Flag::ReturnToCalendarAfterSave)) MonthView1.focus();
  };
  menuItem(u"mnucalendar").onClick = [this] { MonthView1.focus(); };
  menuItem(u"mnuexit").onClick = [this] { close(); };
  menuItem(u"mnuselectall").onClick = [this] {
    // The cast gives null when the focus is not in a text box, and the command then does nothing.
    if (auto* box = dynamic_cast<ui::TextBox*>(focused())) box->setSelection(0, box->text().size());
  };
  menuItem(u"mnuinsertdate").onClick = [this] {
    // lastPane() turns focus positions 2-6 into panes 1-5, so position 4 means pane 3; 0 means no
    // pane, and nothing is inserted.
    if (const int n = lastPane()) dayname(n);
  };
  // Character counts: line ends count as two characters.
  auto speakCount = [this](size_t count) {
    app_.speech.speak(base::toText(static_cast<int64_t>(count)) + u"文字");
  };
  // speakCount is copied into the handler because the local variable is gone by the time the item
  // is clicked.
  menuItem(u"mnucountall").onClick = [this, speakCount] {
    if (const int n = lastPane()) speakCount(pane(n).text().size());
  };
  menuItem(u"mnucountcaret").onClick = [this, speakCount] {
    if (const int n = lastPane()) speakCount(pane(n).selStart());
  };
}

ui::MenuItem& MainForm::menuItem(std::u16string_view name) {
  ui::MenuItem* item = menuBar().find(name);
  if (item == nullptr) throw std::logic_error("no such menu item");
  return *item;
}

// n must be 1 to 5 and is not checked here, so callers holding a lastPane() result test it for 0
// first.
ui::TextBox& MainForm::pane(int n) {
  ui::TextBox* panes[] = {&text1, &text2, &text3, &text4, &text5};
  return *panes[n - 1];
}

// Positions are fixed for the 760 by 560 window: the right column ends at 384 + 366 = 750, and the
// bottom row at 506 + 48 = 554.
void MainForm::layout() {
  lblCalendar.setBounds(8, 4, 240, 16);
  MonthView1.setBounds(8, 22, 240, 170);
  lblText1.setBounds(260, 4, 490, 16);
  text1.setBounds(260, 22, 490, 170);
  lblText2.setBounds(8, 200, 366, 16);
  text2.setBounds(8, 218, 366, 130);
  lblText3.setBounds(384, 200, 366, 16);
  text3.setBounds(384, 218, 366, 130);
  lblText4.setBounds(8, 354, 366, 16);
  text4.setBounds(8, 372, 366, 110);
  lblText5.setBounds(384, 354, 366, 16);
  text5.setBounds(384, 372, 366, 110);
  lblText6.setBounds(8, 488, 560, 16);
  text6.setBounds(8, 506, 560, 48);
  list1.setBounds(576, 488, 174, 66);
  for (ui::TextBox* box : {&text1, &text2, &text3, &text4, &text5, &text6}) {
    box->multiLine = true;
    box->scrollBars = true;
  }
  text6.setReadOnly(true);
  list1.multiSelect = true;
}

void MainForm::startAutoSaveTimer() {
  // A timer takes at most about 24.8 days; zero, negative and larger
  // intervals leave automatic saving stopped.
  constexpr long long kMaxTimerMs = 0x7FFFFFFF;
  // Widened before multiplying, so a large setting cannot overflow. 2147483 seconds is the longest
  // interval accepted; 2147484 gives 2147484000 ms, which is over the limit.
  const long long ms = static_cast<long long>(app_.AutoSaveSeconds) * 1000;
  if (ms > 0 && ms <= kMaxTimerMs) {
    timer4.setInterval(static_cast<int>(ms));
    timer4.setEnabled(true);
  } else {
    timer4.setEnabled(false);
  }
}

void MainForm::load() {
  Application& a = app_;
  keyPreview = true;
  timer1.setInterval(1000);
  timer2.setInterval(1000);
  // All timers stop first; automatic saving may start timer4 again further down, so this must stay
  // ahead of it.
  for (ui::Timer* t : {&timer1, &timer2, &timer3, &timer4}) t->setEnabled(false);
  a.StartDate = a.today();

  if (base::fileExists(a.appFile(u"joshiana.dat"))) menuItem(u"mnujoshiana").setVisible(true);
  if (base::fileExists(a.appFile(u"delete.dat"))) runDeleteList(a.appFile(u"delete.dat"));
  a.optionFlags.loadOrCreate(a.appFile(u"option.dat"));

  // The holder list shows only when holders are switched by the list.
  list1.clear();
  list1.addItem(u"yorozu");
  // A timed start keeps the list hidden even when the option is on.
  const bool showHolders = a.on(Flag::HolderSwitchByList) && !timedStart_;
  list1.setVisible(showHolders);
  list1.setEnabled(showHolders);

  if (a.on(Flag::AutoSave)) {
    a.AutoSaveSeconds = readAutoSaveSeconds(a.appFile(u"autosave.dat"));
    startAutoSaveTimer();
  } else {
    a.AutoSaveSeconds = 30;
  }
  if (auto editor = firstLine(a.appFile(u"editname.dat"))) a.ExternalEditor = *editor;

  // A folder that cannot be made is reported once; start-up goes on.
  std::u16string failed;
  for (const std::u16string& folder : {a.ScriptFolder, a.defaultHolderFolder()}) {
    std::error_code ec;
    std::filesystem::create_directories(base::toPath(folder), ec);
    // The folder's presence decides, not ec: a folder that already existed is no failure. ec is
    // passed so that a failure does not throw.
    if (!base::folderExists(folder) && failed.empty()) failed = folder;
  }
  if (!failed.empty()) {
    host().messageBox(failed + u"のフォルダを作成できません", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
  }
  a.HolderFolder = a.defaultHolderFolder();
  a.CurrentHolder = 0;

  MonthView1.setDate(a.today());
  for (ui::TextBox* box : {&text1, &text2, &text3, &text4, &text5, &text6}) box->setText(u"");
  // Comes after the setText() calls, so a change event they raise leaves no pane marked.
  PaneChanged.fill(false);
  text6.setVisible(false);
  text6.setEnabled(false);

  a.StartHour = readStartHour(a.appFile(u"time.dat"));

  // "/p": the timed start takes over when it is there; until then the
  // program starts as usual.
  if (timedStart_ && onTimedStart) {
    onTimedStart();
  } else if (onUsualStart) {
    // Both callbacks are tested because calling an empty std::function throws. At most one of them
    // runs, after all the state above is set.
    onUsualStart();
  }
}

void MainForm::closing() {
  // Closing is never cancelled; unsaved panes are offered for saving first.
  if (app_.on(Flag::AskSaveOnExit)) filemessage();
}

}  // namespace app
