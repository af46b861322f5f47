// The main window "vizad": the month calendar, the five note panes, the
// notices box, the holder list and the menu bar. Its start-up and closing
// live in main_form.cpp; the date, note and focus handling in the files
// named after them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/core/application.h"
#include "ui/form.h"

namespace app {

class MainForm : public ui::Form {
 public:
  MainForm(ui::Host& host, Application& app, bool timedStart = false);

  void load() override;
  void closing() override;
  ui::Control* initialFocus() override { return &MonthView1; }

  Application& app() { return app_; }
  ui::MenuItem& menuItem(std::u16string_view name);
  ui::TextBox& pane(int n);  // panes 1-5: text1 ... text5
  // The pane (1-5) at the remembered focus position, or 0 when the focus was
  // last elsewhere.
  int lastPane() const { return focusPosition >= 2 && focusPosition <= 6 ? focusPosition - 1 : 0; }

  // Controls in focus order, each after its label.
  ui::Label lblCalendar{*this, u"lblCalendar", u"カレンダー"};
  ui::MonthCalendar MonthView1{*this, u"MonthView1"};
  ui::ListBox list1{*this, u"list1"};
  ui::Label lblText1{*this, u"lblText1", u"予定表"};
  ui::TextBox text1{*this, u"text1"};
  ui::Label lblText2{*this, u"lblText2", u"年別"};
  ui::TextBox text2{*this, u"text2"};
  ui::Label lblText3{*this, u"lblText3", u"月別"};
  ui::TextBox text3{*this, u"text3"};
  ui::Label lblText4{*this, u"lblText4", u"週別"};
  ui::TextBox text4{*this, u"text4"};
  ui::Label lblText5{*this, u"lblText5", u"第二曜日"};
  ui::TextBox text5{*this, u"text5"};
  ui::Label lblText6{*this, u"lblText6", u"お知らせ予定"};
  ui::TextBox text6{*this, u"text6"};

  ui::Timer timer1{*this, u"timer1"};  // alarm
  ui::Timer timer2{*this, u"timer2"};  // half-hour chime
  ui::Timer timer3{*this, u"timer3"};  // countdown
  ui::Timer timer4{*this, u"timer4"};  // automatic saving

  // Window state of the schedule book.
  std::array<bool, 6> PaneChanged{};  // index 1-5
  int focusPosition = 0;              // 0 calendar, 1 holder list, 2-6 panes, 7 notices
  bool NotesRead = false;
  bool AllNotesRead = false;
  std::u16string PendingDateText;
  bool JumpInProgress = false;
  bool SkipCalendarReading = false;
  bool closeAtOnce = false;  // set when start-up decides the program ends

  // Notes of the selected date (note_store.cpp).
  base::Date selectedDate() const { return MonthView1.date(); }
  std::u16string noteFile(int pane) const;
  void textopen(int pane);
  void text1open() { textopen(1); }
  void text2open() { textopen(2); }
  void text3open() { textopen(3); }
  void text4open() { textopen(4); }
  void text5open() { textopen(5); }
  void loadPanes();
  void textclia();
  void filesave();
  void autosave();
  void filemessage();
  bool anyPaneChanged() const;
  std::u16string dateLine() const;
  void dayname(int pane);
  void before_nextdata(const std::u16string& fileName, int pane);

  // The calendar (calendar_navigation.cpp).
  void calendarKeyDown(ui::KeyEvent& event);
  void movecheck();
  void moveTo(const base::Date& date);
  void loadDate(const base::Date& date);
  void searchNote(int direction);
  void daysPrompt();
  void datePrompt(const std::u16string& typed);
  // `panesLoaded`: the date move has just loaded the panes.
  void calendarFocusReading(bool panesLoaded = false);

  // What is spoken when a control gets the focus (focus_announcements.cpp).
  void paneGotFocus(int pane);
  void dailyPaneGotFocus();
  void holderListGotFocus();
  void noticesGotFocus();
  void focusselect();
  void vchange();
  void refreshAfterNoticeEditor();

  // Composes the notices box for a date (anniversaries and notices); set by
  // the reminders when they are present.
  std::function<void(const base::Date&)> composeNotices;
  // The timed start ("/p"): run at the end of start-up, and ended once
  // today's notes have been read.
  std::function<void()> onTimedStart;
  std::function<void()> onTimedStartRead;
  // The end of a start that is not a timed one (the reminders start the chime).
  std::function<void()> onUsualStart;

 private:
  void layout();
  void connectEvents();
  void startAutoSaveTimer();
  Application& app_;
  bool timedStart_;
};

}  // namespace app
