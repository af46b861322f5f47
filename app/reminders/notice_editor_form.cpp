// The notice editor's window: its controls and menus, what each control says
// when it gets the focus, the kind of note chosen, the date and the position
// lists, and the note shown in the content box.
#include "app/reminders/notice_editor_form.h"

#include <algorithm>
#include <initializer_list>

#include "app/core/note_files.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "ui/calendar_keys.h"

namespace app::reminders {

using ui::ctrl;
using ui::plain;
using ui::key::function;
using ui::key::letter;
namespace key = ui::key;

namespace {

// The calendar control's range.
const base::Date kFirstDate = base::makeDate(1753, 1, 1);
const base::Date kLastDate = base::makeDate(9999, 12, 31);
// Ctrl+Page Up/Down from 29 February reach 1 March of a year without it.
constexpr base::LeapDayRule kLeapDayYearOn = base::LeapDayRule::FirstOfMarch;

constexpr int kMonthDays = 31;
// Five weeks of seven weekdays: position 8 is the second Sunday and 35 the fifth Saturday.
constexpr int kNthWeekdayPositions = 35;
// Page Up and Page Down in the position list.
constexpr int kPositionPage = 4;

// The position list's label for the kinds that use it.
const char16_t* positionCaption(NoteKind kind) {
  switch (kind) {
    case NoteKind::Monthly:
      return u"月別の選択";
    case NoteKind::Weekly:
      return u"週別の選択";
    default:
      return u"週間別の選択";
  }
}

bool usesDate(NoteKind kind) {
  return kind == NoteKind::Daily || kind == NoteKind::Yearly;
}

void showControls(std::initializer_list<ui::Control*> controls, bool show) {
  for (ui::Control* c : controls) {
    c->setVisible(show);
    c->setEnabled(show);
  }
}

}  // namespace

// The members are built in the order the header declares them, not the order written here.
// fileMenu and readMenu must stay declared before the entries added to them, because those
// initializers use the reference.
NoticeEditorMenu::NoticeEditorMenu(ui::MenuItem& bar)
    : fileMenu(bar.add(u"fileMenu", u"ファイル(&F)")),
      saveNote(fileMenu.add(u"saveNote", u"予定内容を保存(&s)", plain(function(2)))),
      deleteNoteFile(fileMenu.add(u"deleteNoteFile", u"ファイルの削除(&D)", ctrl(letter('D')))),
      addNotice(fileMenu.add(u"addNotice", u"お知らせリストの保存(&h)", plain(function(4)))),
      deleteNotice(
          fileMenu.add(u"deleteNotice", u"選択したお知らせリストの削除(&l)", ctrl(letter('L')))),
      purgeDaily(fileMenu.add(u"purgeDaily", u"予定表お知らせリストの更新(&y)", ctrl(letter('Y')))),
      backToSchedule(fileMenu.add(u"backToSchedule", u"予定表に戻る(&X)")),
      // The edit keys come after a separator line.
      edit(kit::addTextEditMenu(bar, kit::EditMenuLayout::SeparatorAfterSelectAll)),
      readMenu(bar.add(u"readMenu", u"読み上げ(&y)")),
      readLinePosition(readMenu.add(u"readLinePosition", u"行位置読み(&y)", plain(function(9)))) {}

// The handlers are connected here, before load() fills the controls, because load() relies on the
// date entry's change handler to bring up the first note.
NoticeEditorForm::NoticeEditorForm(ui::Host& host, core::Application& app, NoticeTables& notices)
    : ui::Form(host, u"NoticeEditorForm", u"お知らせ日付の設定と編集"),
      app_(app),
      notices_(notices) {
  layout();
  connectEvents();
}

void NoticeEditorForm::layout() {
  width = 560;
  height = 470;
  kindLabel.setBounds(8, 8, 160, 16);
  kindList.setBounds(8, 26, 160, 90);
  calendarLabel.setBounds(180, 8, 240, 16);
  calendar.setBounds(180, 26, 240, 170);
  // The position pair takes the same rectangle as the calendar pair, so one must be hidden while
  // the other shows. kind_ starts as Daily, so this pair starts hidden.
  positionLabel.setBounds(180, 8, 240, 16);
  positionList.setBounds(180, 26, 240, 170);
  dateLabel.setBounds(8, 124, 160, 16);
  dateEntry.setBounds(8, 142, 160, 24);
  daysLabel.setBounds(8, 174, 160, 16);
  daysEntry.setBounds(8, 192, 160, 24);
  contentLabel.setBounds(8, 224, 544, 16);
  contentBox.setBounds(8, 242, 544, 120);
  noticeListLabel.setBounds(8, 370, 544, 16);
  noticeList.setBounds(8, 388, 544, 74);
  contentBox.multiLine = true;
  contentBox.scrollBars = true;
  showControls({&positionLabel, &positionList}, false);
}

void NoticeEditorForm::connectEvents() {
  closeOnEsc = true;  // as every tool window does
  // contentBox.setText() sets this flag too, which is why loadNote() clears it after filling the
  // box.
  contentBox.onChange = [this] { contentChanged_ = true; };
  // Row i is kNoteKinds[i], as load() adds them in that order. An index of -1, or the row of the
  // kind already chosen, changes nothing, so load() can select row 0 without going through
  // chooseKind().
  kindList.onChange = [this] {
    const int index = kindList.selectedIndex();
    if (index >= 0 && index < static_cast<int>(kNoteKinds.size()) &&
        kNoteKinds[static_cast<size_t>(index)] != kind_) {
      chooseKind(kNoteKinds[static_cast<size_t>(index)]);
    }
  };
  calendar.onKeyDown = [this](ui::KeyEvent& e) { calendarKeyDown(e); };
  calendar.onChange = [this] { setDateEntry(calendar.date()); };
  positionList.onKeyDown = [this](ui::KeyEvent& e) { positionListKeyDown(e); };
  positionList.onChange = [this] { positionChosen(); };
  dateEntry.onChange = [this] { dateEntryChanged(); };

  speakOnFocus(kindList, kindLabel);
  speakOnFocus(positionList, positionLabel);
  speakOnFocus(dateEntry, dateLabel);
  speakOnFocus(daysEntry, daysLabel);
  speakOnFocus(noticeList, noticeListLabel);
  // The content box says its label alone; through speakOnFocus() it would read out the whole note.
  contentBox.onGotFocus = [this] { app_.speech.speak(contentLabel.text()); };

  menu.saveNote.onClick = [this] { saveNote(); };
  menu.deleteNoteFile.onClick = [this] { deleteNoteFile(); };
  menu.addNotice.onClick = [this] { addNotice(); };
  menu.deleteNotice.onClick = [this] { deleteSelectedNotice(); };
  menu.purgeDaily.onClick = [this] { purgePastDailyNotices(); };
  menu.backToSchedule.onClick = [this] { leave(); };
  menu.edit.workOn(contentBox);
  menu.readLinePosition.onClick = [this] { speakLinePosition(); };
}

// The label, CR LF and the selected entry or the typed text.
void NoticeEditorForm::speakOnFocus(ui::Control& control, const ui::Label& label) {
  // The texts are read when the focus arrives, so the position list is announced with the caption
  // chooseKind() last gave it. The captured references hold because control and label are members
  // of the same form.
  control.onGotFocus = [this, &control, &label] {
    const bool list = control.kind() == ui::Control::Kind::ListBox;
    app_.speech.speak(
        label.text() + u"\r\n" +
        (list ? static_cast<const ui::ListBox&>(control).selectedItem() : control.text()));
  };
}

// kind_ is still Daily here, so setDateEntry() loads tomorrow's daily note. Selecting row 0 does
// nothing further, which is why the notice list has to be filled at the end.
void NoticeEditorForm::load() {
  const base::Date tomorrow = base::addDays(app_.today(), 1);
  calendar.setDate(tomorrow);
  setDateEntry(tomorrow);
  kindList.clear();
  for (NoteKind kind : kNoteKinds) kindList.addItem(kindInfo(kind).name);
  kindList.setSelectedIndex(0);
  daysEntry.clear();
  for (int days = 1; days <= 7; ++days) daysEntry.addItem(base::toText(days));
  fillNoticeList();
}

// Asks nothing when the text is unchanged, the box is empty or no note path is set, since those
// tests cut the condition short. Answering No returns true and leaves contentChanged_ set;
// loadNote() clears it once the next note is in the box.
bool NoticeEditorForm::mayLeaveNote() {
  if (!contentChanged_ || contentBox.text().empty() || notePath_.empty() ||
      host().messageBox(u"保存されていないテキストがあります　保存しますか", ui::Buttons::YesNo,
                        ui::Icon::Warning, u"デイリーフ") != ui::Answer::Yes) {
    return true;
  }
  saveNote();
  return !contentChanged_;  // a failed save keeps the window and the text
}

void NoticeEditorForm::leave() {
  if (mayLeaveNote()) close();
}

void NoticeEditorForm::closing() {
  if (onClosing) onClosing();
}

void NoticeEditorForm::fillNoticeList() {
  noticeList.clear();
  const auto& records = notices_.records(kind_);
  for (size_t i = 0; i < records.size(); ++i) {
    noticeList.addItem(base::toText(static_cast<int64_t>(i + 1)) + u" " +
                       noticeHeading(kind_, records[i]));
  }
}

// kind_ is set first because the functions called below read it to pick the records, the entry's
// length and the list's rows.
void NoticeEditorForm::chooseKind(NoteKind kind) {
  kind_ = kind;
  fillNoticeList();
  const bool dated = usesDate(kind);
  showControls({&calendarLabel, &calendar, &dateLabel, &dateEntry}, dated);
  showControls({&positionLabel, &positionList}, !dated);
  if (dated) {
    // The entry is refilled from the calendar, not from text typed earlier: with the calendar on 1
    // August 2001 the yearly kind gets "0801".
    setDateEntry(calendar.date());
  } else {
    positionLabel.setText(positionCaption(kind));
    fillPositionList();
  }
}

void NoticeEditorForm::fillPositionList() {
  positionList.clear();
  if (kind_ == NoteKind::Monthly) {
    for (int day = 1; day <= kMonthDays; ++day) positionList.addItem(base::toText(day));
  } else if (kind_ == NoteKind::Weekly) {
    for (int weekday = 1; weekday <= 7; ++weekday) positionList.addItem(base::weekdayName(weekday));
  } else {
    for (int p = 1; p <= kNthWeekdayPositions; ++p) positionList.addItem(nthWeekdayName(p));
  }
  // Choosing the first entry loads its note.
  positionList.setSelectedIndex(0);
}

// Moves from position_ and selects the row, whose change handler loads the note. In the monthly
// list Page Up from 2 gives max(1, -2) = 1 and Page Down from 30 gives min(31, 34) = 31; Up from 1
// gives 0, which the range check drops.
void NoticeEditorForm::positionListKeyDown(ui::KeyEvent& e) {
  if (e.ctrl || e.alt || e.shift) return;
  const int last = static_cast<int>(positionList.count());
  int next = position_;
  switch (e.keyCode) {
    case key::kPageUp:
      next = std::max(1, position_ - kPositionPage);
      break;
    case key::kPageDown:
      next = std::min(last, position_ + kPositionPage);
      break;
    case key::kHome:
      next = 1;
      break;
    case key::kEnd:
      next = last;
      break;
    case key::kUp:
      next = position_ - 1;
      break;
    case key::kDown:
      next = position_ + 1;
      break;
    default:
      return;
  }
  // Set before the range check, so a key that cannot move further at either end still counts as
  // handled.
  e.handled = true;
  if (next < 1 || next > last || next == position_) return;
  positionList.setSelectedIndex(next - 1);
}

void NoticeEditorForm::positionChosen() {
  const int index = positionList.selectedIndex();
  if (index < 0) return;
  position_ = index + 1;
  loadPositionNote();
}

// Monthly position 5 opens "05.txt", weekly position 1 "sunday.txt" and nth-weekday position 9 "k2
// 2.txt", the second Monday.
void NoticeEditorForm::loadPositionNote() {
  std::u16string name;
  if (kind_ == NoteKind::Monthly) {
    name = base::toText(position_, 2) + u".txt";
  } else if (kind_ == NoteKind::Weekly) {
    name = core::weeklyNoteFileName(position_);
  } else {
    name = core::nthWeekdayNoteFileName(position_);
  }
  loadNote(app_.holderFile(name));
}

void NoticeEditorForm::calendarKeyDown(ui::KeyEvent& e) {
  if (e.alt) return;
  const auto next = ui::calendarStep(calendar.date(), e.keyCode, e.ctrl, kLeapDayYearOn);
  // A key without a calendar step stays unhandled; a step past the range below is handled but
  // changes nothing.
  if (!next) return;
  e.handled = true;
  if (*next < kFirstDate || *next > kLastDate) return;
  // The date entry first: it loads the note of the new date.
  setDateEntry(*next);
  calendar.setDate(*next);
}

size_t NoticeEditorForm::dateEntryLimit() const {
  return kind_ == NoteKind::Yearly ? 4 : 8;
}

void NoticeEditorForm::setDateEntry(const base::Date& date) {
  dateEntry.setMaxLength(dateEntryLimit());
  const std::u16string full = base::formatCompact(date);
  const std::u16string text = kind_ == NoteKind::Yearly ? full.substr(full.size() - 4) : full;
  // Going from daily to monthly and back leaves "20010801" in the entry while the box shows
  // "01.txt", so equal text must still load its note.
  if (dateEntry.text() == text) {
    dateEntryChanged();  // the note of another kind may be shown
  } else {
    dateEntry.setText(text);
  }
}

// A whole date loads its note: "yyyymmdd" from 1990 on for the daily kind,
// "mmdd" for the yearly kind (full-width digits as well); other text loads
// nothing.
void NoticeEditorForm::dateEntryChanged() {
  const std::u16string digits = base::normalizeDigits(dateEntry.text());
  if (!base::isAllDigits(digits)) return;
  const double number = base::leadingNumber(digits);
  // Length and lower bound are the whole test: "19891231" and "0100" are too small, while "1301"
  // passes here and its month is refused when the notice is added.
  const bool whole = (kind_ == NoteKind::Daily && digits.size() == 8 && number >= 19900101) ||
                     (kind_ == NoteKind::Yearly && digits.size() == 4 && number >= 101);
  if (whole) loadNote(app_.holderFile(digits + u".txt"));
}

void NoticeEditorForm::loadNote(const std::u16string& path) {
  // Unchanged text is reloaded even from the same path. With typed text the same path returns
  // without asking and another path asks first, while notePath_ still names the old note, because
  // that is where saving must write.
  if (contentChanged_ && (path == notePath_ || !mayLeaveNote())) return;  // the typed text stays
  notePath_ = path;
  // A note that cannot be read, such as one not written yet, shows as an empty box.
  contentBox.setText(core::readNoteText(path).value_or(u""));
  contentChanged_ = false;
}

}  // namespace app::reminders
