/*
 * Builds and runs the main window: the constructor places the controls and wires their events, and
 * load() then reads settings, holders and notices and ends in the usual or the timed start. Pane
 * edits flow through onChange into notes_, which the auto-save timer and the Save command write
 * out. Menu commands that work on a pane ask lastPane(), which follows focusPlace_ as the focus
 * handlers set it. With AskSaveOnExit on, closing offers unsaved panes for saving, unless
 * endWithoutSaving() has set its mark.
 */
#include "app/main/main_form.h"

#include <cassert>

#include "app/main/edit_commands.h"
#include "app/main/search_commands.h"
#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"

namespace app::main {

MainForm::MainForm(ui::Host& host, core::Application& app, const MainFeatures& features,
                   bool timedStart)
    : ui::Form(host, u"MainForm", u"vizad"),
      app_(app),
      features_(features),
      timedStart_(timedStart),
      notes_(app.holderFolder) {
  width = 760;
  height = 560;
  layout();
  connectEvents();
  connectEditMenu();
  // Each key press or click of the user starts what speech cuts off at.
  host.setUserActionListener([&app] { app.speech.newAction(); });
}

// The listener holds a reference to the application, so it is taken off the host when the window
// goes.
MainForm::~MainForm() {
  host().setUserActionListener({});
}

void MainForm::connectEvents() {
  calendar.onGotFocus = [this] { readCalendarDate(); };
  calendar.onKeyDown = [this](ui::KeyEvent& e) { calendarKeyDown(e); };
  // A date picked in the calendar itself (by mouse) is a date move too.
  calendar.onChange = [this] {
    const base::Date picked = calendar.date();
    moveTo(picked);
  };
  for (core::Pane pane : core::kPanes) {
    ui::TextBox& box = paneBox(pane);
    box.onChange = [this, pane, &box] { notes_.edit(pane, box.text()); };
    // The daily pane is left out here; its own handler below can also read the whole set of notes.
    if (pane != core::Pane::Daily) box.onGotFocus = [this, pane] { paneGotFocus(pane); };
  }
  dailyPane.onGotFocus = [this] { dailyPaneGotFocus(); };
  holderList.onGotFocus = [this] { holderListGotFocus(); };
  holderList.onChange = [this] { holderSelected(); };
  noticesBox.onGotFocus = [this] { noticesBoxGotFocus(); };
  autoSaveTimer.onTick = [this] { notes_.saveChangedQuietly(); };

  menu.save.onClick = [this] {
    saveChangedPanes();
    if (app_.on(core::Flag::ReturnToCalendarAfterSave)) calendar.focus();
  };
  menu.toCalendar.onClick = [this] { calendar.focus(); };
  menu.newHolder.onClick = [this] { createHolder(); };
  menu.renameHolder.onClick = [this] { renameHolder(); };
  menu.deleteHolder.onClick = [this] { deleteHolder(); };
  menu.exit.onClick = [this] { close(); };
  menu.edit.selectAll->onClick = [this] {
    // The cast gives null when nothing has the focus or the control is not a text box, and then
    // nothing is selected.
    if (auto* box = dynamic_cast<ui::TextBox*>(focused())) box->setSelection(0, box->text().size());
  };
  menu.insertDate.onClick = [this] {
    if (const auto pane = lastPane()) insertDateLine(*pane);
  };
  // Character counts: line ends count as two characters.
  auto speakCount = [this](size_t count) {
    app_.speech.speak(base::toText(static_cast<int64_t>(count)) + u"文字");
  };
  menu.countAll.onClick = [this, speakCount] {
    if (const auto pane = lastPane()) speakCount(paneBox(*pane).text().size());
  };
  menu.countToCaret.onClick = [this, speakCount] {
    if (const auto pane = lastPane()) speakCount(paneBox(*pane).selStart());
  };
}

ui::TextBox& MainForm::paneBox(core::Pane pane) {
  switch (pane) {
    case core::Pane::Daily:
      return dailyPane;
    case core::Pane::Yearly:
      return yearlyPane;
    case core::Pane::Monthly:
      return monthlyPane;
    case core::Pane::Weekly:
      return weeklyPane;
    case core::Pane::NthWeekday:
      return nthWeekdayPane;
  }
  return dailyPane;
}

// Undoes placeOf(): the places from DailyPane to NthWeekdayPane must be consecutive and in the
// order of kPanes. NthWeekdayPane lies 4 after DailyPane and gives kPanes[4]; the holder list or
// the notices box gives nullopt, so the pane commands do nothing.
std::optional<core::Pane> MainForm::lastPane() const {
  if (focusPlace_ < FocusPlace::DailyPane || focusPlace_ > FocusPlace::NthWeekdayPane) {
    return std::nullopt;
  }
  return core::kPanes[static_cast<size_t>(focusPlace_) - static_cast<size_t>(FocusPlace::DailyPane)];
}

// Bounds are left, top, width and height. The rows share the right edge 260 + 490 = 384 + 366 =
// 576 + 174 = 750, and the bottom row ends at 506 + 48 = 488 + 66 = 554, inside the 760 by 560
// window.
void MainForm::layout() {
  calendarLabel.setBounds(8, 4, 240, 16);
  calendar.setBounds(8, 22, 240, 170);
  dailyLabel.setBounds(260, 4, 490, 16);
  dailyPane.setBounds(260, 22, 490, 170);
  yearlyLabel.setBounds(8, 200, 366, 16);
  yearlyPane.setBounds(8, 218, 366, 130);
  monthlyLabel.setBounds(384, 200, 366, 16);
  monthlyPane.setBounds(384, 218, 366, 130);
  weeklyLabel.setBounds(8, 354, 366, 16);
  weeklyPane.setBounds(8, 372, 366, 110);
  nthWeekdayLabel.setBounds(384, 354, 366, 16);
  nthWeekdayPane.setBounds(384, 372, 366, 110);
  noticesLabel.setBounds(8, 488, 560, 16);
  noticesBox.setBounds(8, 506, 560, 48);
  holderList.setBounds(576, 488, 174, 66);
  for (ui::TextBox* box :
       {&dailyPane, &yearlyPane, &monthlyPane, &weeklyPane, &nthWeekdayPane, &noticesBox}) {
    box->multiLine = true;
    box->scrollBars = true;
  }
  noticesBox.setReadOnly(true);
  holderList.multiSelect = true;
}

void MainForm::startAutoSaveTimer() {
  // A timer takes at most about 24.8 days; zero, negative and larger
  // intervals leave automatic saving stopped.
  constexpr long long kMaxTimerMs = 0x7FFFFFFF;
  // Widened before multiplying, so a large count of seconds cannot overflow int: 2147483 gives
  // 2147483000 and is taken, 2147484 gives 2147484000 and stops the timer.
  const long long ms = static_cast<long long>(app_.autoSaveSeconds) * 1000;
  if (ms > 0 && ms <= kMaxTimerMs) {
    autoSaveTimer.setInterval(static_cast<int>(ms));
    autoSaveTimer.setEnabled(true);
  } else {
    autoSaveTimer.setEnabled(false);
  }
}

// A folder that cannot be made is reported once; start-up goes on.
void MainForm::makeFolders() {
  std::u16string failed;
  for (const std::u16string& folder : {app_.scriptFolder, app_.defaultHolderFolder()}) {
    // makeFolder() stands first in the condition, so both folders are tried even after a failure;
    // the first failed path is the one reported.
    if (!base::makeFolder(folder) && failed.empty()) failed = folder;
  }
  if (!failed.empty()) {
    host().messageBox(failed + u"のフォルダを作成できません", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
  }
}

void MainForm::load() {
  core::Application& a = app_;
  keyPreview = true;
  alarmTimer.setInterval(1000);
  chimeTimer.setInterval(1000);
  for (ui::Timer* t : {&alarmTimer, &chimeTimer, &countdownTimer, &autoSaveTimer}) {
    t->setEnabled(false);
  }
  a.startDate = a.today();

  if (base::fileExists(a.appFile(u"joshiana.dat"))) menu.announcerOfTheMonth.setVisible(true);
  if (base::fileExists(a.appFile(u"delete.dat"))) core::runDeleteList(a.appFile(u"delete.dat"));
  // Must come before the first on() below: the holder list and automatic saving depend on these
  // flags.
  a.optionFlags.loadOrCreate(a.appFile(u"option.dat"));

  a.holders.read();
  // Sets the current holder, which fillHolderList() then selects in the list.
  a.selectHolder(0);
  fillHolderList();
  showHolderList();

  if (a.on(core::Flag::AutoSave)) {
    a.autoSaveSeconds = core::readAutoSaveSeconds(a.appFile(u"autosave.dat"));
    startAutoSaveTimer();
  } else {
    a.autoSaveSeconds = 30;
  }
  if (auto editor = core::firstLine(a.appFile(u"editname.dat"))) a.externalEditor = *editor;

  makeFolders();

  showDate(a.today());
  clearPanes();
  // The tables are read before composeNoticesBox() asks for today's notices.
  if (features_.readNoticeTables) features_.readNoticeTables();
  composeNoticesBox(a.today());

  a.startHour = core::readStartHour(a.appFile(u"time.dat"));

  // "/p": the timed start takes over when it is there; until then the
  // program starts as usual.
  if (timedStart_ && features_.timedStart) {
    features_.timedStart();
  } else if (features_.usualStart) {
    features_.usualStart();
  }
}

void MainForm::closing() {
  // Closing is never cancelled; unsaved panes are offered for saving first.
  if (app_.on(core::Flag::AskSaveOnExit) && !endingWithoutSaving_) askToSaveChanges();
}

void MainForm::endWithoutSaving() {
  // Set before close(), because closing() reads it on the way out.
  endingWithoutSaving_ = true;
  close();
}

MainSeam MainForm::seam(MainFeatures& features) {
  // The form holds a reference to the features it was built with, so functions filled into another
  // object would go unnoticed by load().
  assert(&features == &features_);
  return {*this, menu, *this, *this, features, [this] { endWithoutSaving(); }};
}

}  // namespace app::main
