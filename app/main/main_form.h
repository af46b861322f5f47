// The main window "vizad": the month calendar, the five note panes, the
// notices box, the holder list and the menu bar. The notes themselves live in
// the note book; this window shows them, reads them aloud and moves the date.
// Start-up and closing are in main_form.cpp; the note commands, the calendar
// and the focus announcements in the files named after them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/core/application.h"
#include "app/core/note_book.h"
#include "app/core/note_folder_listing.h"
#include "app/main/main_features.h"
#include "app/main/main_menu.h"
#include "app/main/main_seam.h"
#include "app/main/main_window_views.h"
#include "ui/form.h"

namespace app::main {

// Where the focus was last, in focus order.
enum class FocusPlace {
  Calendar,
  HolderList,
  DailyPane,
  YearlyPane,
  MonthlyPane,
  WeeklyPane,
  NthWeekdayPane,
  NoticesBox,
};

class EditCommands;
class SearchCommands;

// "保存されていないテキストがあります　保存しますか": true on Yes.
bool askToSaveUnsavedText(ui::Host& host);

class MainForm : public ui::Form, public PaneView, public DateView {
 public:
  // `features` is filled by the program before the window runs and outlives it.
  MainForm(ui::Host& host, core::Application& app, const MainFeatures& features,
           bool timedStart = false);
  ~MainForm() override;

  void load() override;
  void closing() override;
  // Ends the program at once, without the save question: nothing is written
  // (a copy back is replacing the program's files).
  void endWithoutSaving();
  // What the features see of this window; `features` is the one it was made
  // with, which they fill.
  MainSeam seam(MainFeatures& features);
  // The calendar, or the daily pane while a timed start hides the calendar.
  ui::Control* initialFocus() override {
    return calendar.canFocus() ? static_cast<ui::Control*>(&calendar) : &dailyPane;
  }

  // Controls in focus order, each after its label.
  ui::Label calendarLabel{*this, u"calendarLabel", u"カレンダー"};
  ui::MonthCalendar calendar{*this, u"calendar"};
  ui::ListBox holderList{*this, u"holderList"};
  ui::Label dailyLabel{*this, u"dailyLabel", u"予定表"};
  ui::TextBox dailyPane{*this, u"dailyPane"};
  ui::Label yearlyLabel{*this, u"yearlyLabel", u"年別"};
  ui::TextBox yearlyPane{*this, u"yearlyPane"};
  ui::Label monthlyLabel{*this, u"monthlyLabel", u"月別"};
  ui::TextBox monthlyPane{*this, u"monthlyPane"};
  ui::Label weeklyLabel{*this, u"weeklyLabel", u"週別"};
  ui::TextBox weeklyPane{*this, u"weeklyPane"};
  ui::Label nthWeekdayLabel{*this, u"nthWeekdayLabel", u"第二曜日"};
  ui::TextBox nthWeekdayPane{*this, u"nthWeekdayPane"};
  ui::Label noticesLabel{*this, u"noticesLabel", u"お知らせ予定"};
  ui::TextBox noticesBox{*this, u"noticesBox"};

  ui::Timer alarmTimer{*this, u"alarmTimer"};
  ui::Timer chimeTimer{*this, u"chimeTimer"};  // the half-hour chime
  ui::Timer countdownTimer{*this, u"countdownTimer"};
  ui::Timer autoSaveTimer{*this, u"autoSaveTimer"};

  MainMenu menu{menuBar()};

  ui::TextBox& paneBox(core::Pane pane) override;
  const core::NoteBook& notes() const { return notes_; }
  base::Date selectedDate() const override { return notes_.date(); }
  FocusPlace focusPlace() const { return focusPlace_; }
  // The pane that had the focus last, when the focus is still in a pane.
  std::optional<core::Pane> lastPane() const override;
  ui::TextBox& noticesPane() override { return noticesBox; }
  bool noticesFocusedLast() const override { return focusPlace_ == FocusPlace::NoticesBox; }

  // The note commands (note_commands.cpp).
  // Saves every changed pane, asking before a file is overwritten.
  // False when a note could not be written or deleted (it stays marked).
  bool saveChangedPanes();
  // Asks whether to save when a pane is changed, and saves on Yes. False
  // when that save failed.
  bool askToSaveChanges() override;
  // Inserts the date line of the selected date at the caret of the pane.
  void insertDateLine(core::Pane pane);
  // Empties the pane's box while its note keeps its text and its mark: the
  // text is being edited elsewhere and comes back through the box, which marks
  // the note changed only when it differs. Saving meanwhile writes the note as
  // it was.
  void emptyPaneBoxKeepingNote(core::Pane pane) override;
  std::u16string notePath(core::Pane pane) const override { return notes_.filePath(pane); }
  void emptyPane(core::Pane pane) override;
  bool paneChanged(core::Pane pane) const override { return notes_.changed(pane); }
  // Moves to the next date on which the note file applies and puts the focus
  // in `pane`; the next pane announcement speaks the date first. Asks to save
  // first as a calendar move does; a name that applies to no date says
  // "見つかりません" and leaves the panes alone.
  void jumpToNextDateOf(const std::u16string& fileName, core::Pane pane) override;

  // Following changed options (option_changes.cpp). The holder list: shown
  // and filled anew with the default holder current, or hidden with the
  // default holder made current and its notes shown. False, changing
  // nothing, when the list is switched on while another holder is current.
  bool followHolderSwitchOption();
  // Automatic saving every `autoSaveSeconds` from now; false, leaving it
  // stopped, for an interval a timer cannot take.
  bool restartAutoSave();
  // The next focus of the daily pane gives no full reading.
  void setNotesRead() { notesRead_ = true; }

  // The calendar (calendar_navigation.cpp).
  // Moves to the date, loads its notes and reads them.
  void moveTo(const base::Date& date);
  // The next time the calendar gets the focus it reads nothing (a search
  // window that closes with a choice has said it already).
  void skipNextCalendarReading() override { skipCalendarReading_ = true; }

  // The notices box: shows the anniversaries and notices of the date (from
  // the features) while the default holder is current; an empty box is
  // hidden and disabled.
  void composeNoticesBox(const base::Date& date) override;
  // After a window that may have changed note files or notices (the notice
  // editor): every pane the user has not changed is read again from its
  // file, and the notices box is composed again for the selected date.
  void refreshNotesAndNotices() override;

  // The holders (holder_commands.cpp): the File menu's commands.
  void createHolder();
  void renameHolder();
  void deleteHolder();
  // Makes the holder current and shows its notes for the selected date;
  // unsaved edits are dropped (the list's moves ask first, as a calendar
  // move does).
  void switchHolder(size_t index);

  // The search menu's commands (search_*.cpp); the edit menu's are in
  // edit_commands*.cpp.
  SearchCommands& searchCommands() { return *searchCommands_; }

 private:
  void layout();
  void connectEvents();
  void connectEditMenu();
  void startAutoSaveTimer();
  void makeFolders();

  // Notes and panes (note_commands.cpp).
  void showNotes();  // the note book's texts into the panes
  void showNoticesText(std::u16string text);
  void clearPanes();
  void loadPanes();
  void loadPane(core::Pane pane);
  std::u16string dateLine() const;

  // The calendar (calendar_navigation.cpp).
  void showDate(const base::Date& date);
  void calendarKeyDown(ui::KeyEvent& event);
  // Under AskSaveOnCalendarMove, the save question before a move. False
  // when the save failed: the move is not made, so nothing is lost.
  [[nodiscard]] bool askToSaveBeforeMove();
  void loadDate(const base::Date& date);
  void moveToNearestNote(int direction);
  void askDaysToMove();
  void askDateToMoveTo(const std::u16string& typed);
  // `panesLoaded`: a date move has just loaded the panes.
  void readCalendarDate(bool panesLoaded = false);

  // The holder list (holder_commands.cpp).
  void fillHolderList();
  void showHolderList();
  void holderSelected();
  // The holder the list's selected line stands for.
  size_t selectedHolder() const;

  // What is spoken when a control gets the focus (focus_announcements.cpp).
  void paneGotFocus(core::Pane pane);
  void dailyPaneGotFocus();
  void holderListGotFocus();
  void noticesBoxGotFocus();
  void notesPresented();
  void openInputMethod(ui::TextBox& pane);

  core::Application& app_;
  const MainFeatures& features_;
  bool timedStart_;
  core::NoteBook notes_;
  // The holder folder's file names, kept for the search for the nearest note.
  core::NoteFolderListing noteFolderListing_;
  FocusPlace focusPlace_ = FocusPlace::Calendar;
  // The notes of the selected date were presented, partly or in full, since
  // the date last changed.
  bool notesRead_ = false;
  bool allNotesRead_ = false;
  // Spoken first by the next pane announcement (after a jump).
  std::u16string pendingDateText_;
  // Set by a jump until a pane gets the focus; the calendar ignores keys.
  bool jumpInProgress_ = false;
  bool skipCalendarReading_ = false;
  bool endingWithoutSaving_ = false;
  std::unique_ptr<EditCommands> editCommands_;
  std::unique_ptr<SearchCommands> searchCommands_;
};

}  // namespace app::main
