// The calendar: its keys, the typed date and day count, the search for the
// nearest date with a note, the date move and the reading of the date.
#include <chrono>
#include <optional>

#include "app/main/main_form.h"
#include "ui/calendar_keys.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::main {

namespace key = ui::key;
using base::Date;

namespace {

// The calendar control's range; moves beyond it are refused.
const Date kFirstDate = base::makeDate(1753, 1, 1);
const Date kLastDate = base::makeDate(9999, 12, 31);

constexpr char16_t kDaysPrompt[] = u"移動する日数を入れて下さい";
constexpr char16_t kDaysError[] = u"0以外の整数値をいれて下さい";
constexpr char16_t kDatePrompt[] = u"日付を入力してください";
constexpr char16_t kDateError[] =
    u"入力エラーです。1990年以上で、20010731などのように入力して下さい";
constexpr char16_t kOutOfRange[] = u"カレンダーで扱える範囲を超えています";

// Ctrl+Page Up/Down from 29 February reach 1 March of a year without it.
constexpr base::LeapDayRule kLeapDayYearOn = base::LeapDayRule::FirstOfMarch;

// Compares all three modifiers, so Ctrl+Shift+Left is neither ctrlAlone nor shiftAlone and ends up
// as a plain one-day step.
bool alone(const ui::KeyEvent& e, bool shift, bool ctrl, bool alt) {
  return e.shift == shift && e.ctrl == ctrl && e.alt == alt;
}

bool inCalendarRange(const Date& d) {
  return d >= kFirstDate && d <= kLastDate;
}

// The date a typed "yyyymmdd" names, from 1990 on; nothing for any other text.
std::optional<Date> typedDate(const std::u16string& t) {
  // Length and digits are checked before the text is cut into year, month and day.
  if (t.size() != 8 || !base::isAllDigits(t)) return std::nullopt;
  const int year = static_cast<int>(base::leadingNumber(t.substr(0, 4)));
  const int month = static_cast<int>(base::leadingNumber(t.substr(4, 2)));
  const int day = static_cast<int>(base::leadingNumber(t.substr(6, 2)));
  if (year <= 1989 || month < 1 || month > 12) return std::nullopt;
  // The month's real length decides: 20030229 fails, 20040229 passes.
  if (day < 1 || day > base::lastDayOfMonth(year, month)) return std::nullopt;
  return base::makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

}  // namespace

void MainForm::showDate(const Date& date) {
  calendar.setDate(date);
  notes_.setDate(date);
}

// True means the move may go on. With the flag off nothing is asked.
bool MainForm::askToSaveBeforeMove() {
  return !app_.on(core::Flag::AskSaveOnCalendarMove) || askToSaveChanges();
}

// Turns a key into a target date, a search direction or a prompt. The Shift+arrow branches must
// stand before calendarStep(), which is not told about Shift and would take them as plain arrows.
// A key that matches no branch leaves e.handled alone.
void MainForm::calendarKeyDown(ui::KeyEvent& e) {
  if (jumpInProgress_) return;
  const Date d = selectedDate();
  const int k = e.keyCode;
  const bool ctrlAlone = alone(e, false, true, false);
  const bool shiftAlone = alone(e, true, false, false);
  const bool altAlone = alone(e, false, false, true);
  std::optional<Date> target;
  bool askSave = true;
  int searchDirection = 0;

  if (k == key::kControl) {
    e.handled = true;
    return;
  } else if (k == key::kSpace || k == key::kImeProcess) {
    target = app_.today();
  } else if (k == key::kLeft && shiftAlone) {
    // Weekdays run from 1 for Sunday to 7 for Saturday. Tuesday 31 July 2001 is 3, so Shift+Left
    // goes back 2 days to the 29th and Shift+Right goes on 4 days to 4 August.
    target = base::addDays(d, -(base::weekdayNumber(d) - 1));
  } else if (k == key::kRight && shiftAlone) {
    target = base::addDays(d, 7 - base::weekdayNumber(d));
  } else if ((k == key::kLeft || k == key::kRight) && ctrlAlone) {
    searchDirection = k == key::kLeft ? -1 : 1;
  } else if (const auto step = ui::calendarStep(d, k, ctrlAlone, kLeapDayYearOn)) {
    target = step;
  } else if (k >= key::numpad(1) && k <= key::numpad(7)) {
    const int weekday = k - key::numpad(0);
    askSave = false;
    if (altAlone || ctrlAlone) {
      const int step = altAlone ? 1 : -1;
      // Starting one day away makes the weekday already selected move a full week: from Tuesday 31
      // July 2001, Alt+3 reaches 7 August and Ctrl+3 reaches 24 July.
      Date next = base::addDays(d, step);
      while (base::weekdayNumber(next) != weekday) next = base::addDays(next, step);
      target = next;
    } else {
      e.handled = true;
      // 1 and 2 become the first digit of the typed date; 3 to 7 open the prompt empty.
      askDateToMoveTo(weekday <= 2 ? base::toText(weekday) : u"");
      return;
    }
  } else if (k == key::digit(1) || k == key::digit(2)) {
    e.handled = true;
    askDateToMoveTo(base::toText(k - key::digit(0)));
    return;
  } else if (k == key::kReturn) {
    e.handled = true;
    if (shiftAlone) {
      askDaysToMove();
    } else {
      askDateToMoveTo(u"");
    }
    return;
  } else {
    return;  // the calendar's own handling
  }
  e.handled = true;
  // Refused before the save question, so a move out of range asks nothing. A search has no target
  // yet and checks the range in its own loop.
  if (target && !inCalendarRange(*target)) return;
  // Asked while the old date and its panes are still in place, so a refusal leaves both as they
  // were.
  if (askSave && !askToSaveBeforeMove()) return;
  if (searchDirection != 0) {
    moveToNearestNote(searchDirection);
  } else {
    // target is set here, since a branch that gets this far without a search direction has filled
    // it.
    moveTo(*target);
  }
}

// showDate() comes first, so the calendar and notes_ already hold the new date when the panes are
// loaded.
void MainForm::loadDate(const Date& date) {
  showDate(date);
  notesRead_ = false;
  allNotesRead_ = false;
  clearPanes();
  loadPanes();
  composeNoticesBox(date);
}

void MainForm::moveTo(const Date& date) {
  loadDate(date);
  // True because loadDate() has just loaded the panes.
  readCalendarDate(true);
}

void MainForm::moveToNearestNote(int direction) {
  const Date start = selectedDate();
  // The note files are looked at first and the panes loaded once, for the
  // date found; the folder's names are looked up, not five files a day.
  noteFolderListing_.refresh(app_.holderFolder);
  std::optional<Date> found;
  // The start date itself is not looked at, and the search ends after 366 days or at the edge of
  // the calendar's range.
  for (int step = 1; step <= 366 && !found; ++step) {
    const Date d = base::addDays(start, direction * step);
    if (!inCalendarRange(d)) break;
    // The listing rules out days by file name; hasNoteOn() then decides, because a file may exist
    // and show nothing.
    if (noteFolderListing_.mayHaveNoteOn(d) && notes_.hasNoteOn(d)) found = d;
  }
  if (found) {
    loadDate(*found);
  } else {
    app_.speech.speak(u"見つかりません");
    // A failed search still loads and reads the start date, after the spoken message.
    loadDate(start);
  }
  readCalendarDate(true);
}

// Takes digits with an optional leading minus. A lone "-" counts as 0 days and loads the same date
// again, while "0", "7a" and "1.5" give the error message.
void MainForm::askDaysToMove() {
  const auto answer = host().inputBox(kDaysPrompt, u"", u"");
  if (!answer || answer->empty()) return;
  const std::u16string text = base::trim(*answer);
  if (text.empty()) return;
  const bool negative = text.front() == u'-';
  const std::u16string digits = negative ? text.substr(1) : text;
  const bool valid = digits.empty() || base::isAllDigits(digits);
  const double magnitude = digits.empty() ? 0 : base::leadingNumber(digits);
  if (!valid || (!digits.empty() && magnitude == 0)) {
    host().messageBox(kDaysError, ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  const double days = negative ? -magnitude : magnitude;
  // Added as double, so 99999999 days fails the range check below instead of overflowing an int.
  const double target = base::toDateValue(selectedDate()) + days;
  if (target < base::toDateValue(kFirstDate) || target > base::toDateValue(kLastDate)) {
    host().messageBox(kOutOfRange, ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  moveTo(base::fromDateValue(target));
}

void MainForm::askDateToMoveTo(const std::u16string& typed) {
  const auto answer = host().inputBox(kDatePrompt, u"dayleaf", typed, ui::DefaultText::Typed);
  if (!answer || answer->empty()) return;
  // The answer is not trimmed, so a blank before or after the eight digits is an input error.
  const auto date = typedDate(*answer);
  if (!date) {
    host().messageBox(kDateError, ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  moveTo(*date);
}

// Speaks the date, the text of each pane in the order of kPanes, then the notices.
// skipCalendarReading_ works once: it is cleared here and that call stays silent. With
// startedByOption the focus goes to the daily pane instead.
void MainForm::readCalendarDate(bool panesLoaded) {
  focusPlace_ = FocusPlace::Calendar;
  if (skipCalendarReading_) {
    skipCalendarReading_ = false;
    return;
  }
  if (app_.startedByOption) {
    dailyPane.focus();
    return;
  }
  if (!panesLoaded) loadPanes();
  const Date d = selectedDate();
  std::u16string text = base::toText(base::yearOf(d)) + u"年 " + base::toText(base::monthOf(d)) +
                        u"月 " + base::toText(base::dayOf(d)) + u"日 " + base::weekdayName(d);
  if (d == app_.today()) text += u" 今日の日付";
  text += u"\r\n";
  for (core::Pane pane : core::kPanes) text += notes_.text(pane) + u"\r\n";
  text += noticesBox.text();
  app_.speech.speak(text);
  app_.speech.busyWait();
}

}  // namespace app::main
