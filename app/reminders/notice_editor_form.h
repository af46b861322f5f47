// The notice editor "お知らせ日付の設定と編集": registers, lists and deletes the
// notices of every kind of note and, at the same time, shows and edits the
// note a notice will bring. Worked entirely by keyboard; every control says
// its label and content when it gets the focus.
//
// The window (controls, kinds, lists and the note shown) is in
// notice_editor_form.cpp; its commands in notice_editor_commands.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/application.h"
#include "app/kit/text_edit_menu.h"
#include "app/reminders/notice_tables.h"
#include "ui/form.h"

namespace app::reminders {

struct NoticeEditorMenu {
  explicit NoticeEditorMenu(ui::MenuItem& bar);

  // "ファイル(&F)"
  ui::MenuItem& fileMenu;
  ui::MenuItem& saveNote;        // F2
  ui::MenuItem& deleteNoteFile;  // Ctrl+D
  ui::MenuItem& addNotice;       // F4
  ui::MenuItem& deleteNotice;    // Ctrl+L
  ui::MenuItem& purgeDaily;      // Ctrl+Y
  ui::MenuItem& backToSchedule;
  kit::TextEditMenu edit;
  // "読み上げ(&y)"
  ui::MenuItem& readMenu;
  ui::MenuItem& readLinePosition;  // F9
};

class NoticeEditorForm : public ui::Form {
 public:
  NoticeEditorForm(ui::Host& host, core::Application& app, NoticeTables& notices);

  void load() override;
  // The close box asks about changed content as Esc and "予定表に戻る" do.
  bool closeRequested() override { return mayLeaveNote(); }
  void closing() override;

  // Controls in tab order, each after its label.
  ui::Label kindLabel{*this, u"kindLabel", u"予定種類の選択"};
  ui::ListBox kindList{*this, u"kindList"};
  ui::Label calendarLabel{*this, u"calendarLabel", u"カレンダー"};
  ui::MonthCalendar calendar{*this, u"calendar"};
  // The day of month, weekday or nth weekday of the monthly, weekly and
  // nth-weekday kinds; its label names the kind.
  ui::Label positionLabel{*this, u"positionLabel"};
  ui::ListBox positionList{*this, u"positionList"};
  ui::Label dateLabel{*this, u"dateLabel", u"日付の入力"};
  ui::TextBox dateEntry{*this, u"dateEntry"};
  ui::Label daysLabel{*this, u"daysLabel", u"前日数の入力または選択"};
  ui::ComboBox daysEntry{*this, u"daysEntry"};
  ui::Label contentLabel{*this, u"contentLabel", u"内容の編集"};
  ui::TextBox contentBox{*this, u"contentBox"};
  ui::Label noticeListLabel{*this, u"noticeListLabel", u"お知らせ登録リスト"};
  ui::ListBox noticeList{*this, u"noticeList"};

  NoticeEditorMenu menu{menuBar()};

  NoteKind kind() const { return kind_; }
  // The note file shown in the content box; saving and deleting act on it.
  const std::u16string& notePath() const { return notePath_; }

  // Run when the window closes, before its owner gets the focus back.
  std::function<void()> onClosing;

  // The commands (notice_editor_commands.cpp).
  // Writes the content box to the note file (an empty box writes nothing).
  void saveNote();
  // Asks, then deletes the note file and empties the content box.
  void deleteNoteFile();
  // Registers a notice for the note shown, after every check.
  void addNotice();
  // Deletes the notice selected in the registered-notice list.
  void deleteSelectedNotice();
  // Drops the daily notices whose notice date has passed.
  void purgePastDailyNotices();
  // Speaks the caret's line and column in the content box.
  void speakLinePosition();

 private:
  void layout();
  void connectEvents();
  void speakOnFocus(ui::Control& control, const ui::Label& label);

  // Kinds, lists and the note shown (notice_editor_form.cpp).
  void chooseKind(NoteKind kind);
  void fillNoticeList();  // the notices of the current kind, numbered from 1
  void fillPositionList();
  void calendarKeyDown(ui::KeyEvent& event);
  void positionListKeyDown(ui::KeyEvent& event);
  void positionChosen();
  void setDateEntry(const base::Date& date);
  void dateEntryChanged();
  void loadNote(const std::u16string& path);
  void loadPositionNote();
  size_t dateEntryLimit() const;
  // Before the content box leaves its note (the window closes, another note
  // loads): asks to save changed content; false when it was to be saved and
  // was not, so the content stays with its note.
  bool mayLeaveNote();
  // Closes after asking (Esc, "予定表に戻る").
  void leave();

  // The checks and records of the add command (notice_editor_commands.cpp).
  std::optional<NoticeRecord> noticeToAdd(const std::u16string& daysText, int days);
  std::optional<NoticeRecord> dailyNoticeToAdd(int days);
  std::optional<NoticeRecord> yearlyNoticeToAdd(const std::u16string& daysText);
  bool validMonthDay(int month, int day);
  void refuse(const std::u16string& text);         // a check failed
  void reportFailure(const std::u16string& text);  // a file could not be written

  core::Application& app_;
  NoticeTables& notices_;
  NoteKind kind_ = NoteKind::Daily;
  int position_ = 1;  // in the position list, from 1
  std::u16string notePath_;
  bool contentChanged_ = false;  // typed into since the note was loaded or saved
};

}  // namespace app::reminders
