// The notice editor's commands: saving and deleting the note shown, adding a
// notice with its checks, deleting one, purging the past daily notices and
// reading the caret's line position.
#include <algorithm>

#include "app/kit/settings_messages.h"
#include "app/reminders/notice_editor_form.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::reminders {

namespace {

struct KindWords {
  const char16_t* duplicate;     // the add finds the same notice
  const char16_t* deleted;       // a notice was deleted
  const char16_t* fileQuestion;  // before the note file is deleted
};

// The rows stand in the order of core::paneIndex, which wordsOf uses as the index without a check.
// A new kind needs its row at the matching place.
constexpr KindWords kKindWords[] = {
    {u"この予定のお知らせリストはすでに登録されています", u"予定表のお知らせリストを削除しました",
     u"この予定ファイルを"},
    {u"この年別のお知らせリストはすでに登録されています", u"年別のお知らせリストを削除しました",
     u"この年別ファイルを"},
    {u"この月別のお知らせリストはすでに登録されています", u"月別のお知らせリストを削除しました",
     u"この月別ファイルを"},
    {u"この週別のお知らせリストはすでに登録されています", u"週別のお知らせリストを削除しました",
     u"この週別ファイルを"},
    {u"この週間別のお知らせリストはすでに登録されています", u"週別のお知らせリストを削除しました",
     u"この週間別ファイルを"},
};

const KindWords& wordsOf(NoteKind kind) {
  return kKindWords[core::paneIndex(kind)];
}

// The number of a run of digits; 0 for any other text.
int digitsNumber(std::u16string_view text) {
  // Month and day start at 1 and a daily date must lie after today, so the 0 given for other text
  // fails the callers' range checks without a test of its own.
  return base::isAllDigits(text) ? static_cast<int>(base::leadingNumber(text)) : 0;
}

// "3の   5": the line, "の", the column right-aligned in four characters.
std::u16string linePositionText(std::u16string_view text, size_t selStart, size_t selEnd) {
  const auto line =
      1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(selStart), u'\n');
  // Searching from selEnd - 1 leaves out a line feed right after the caret, which ends the caret's
  // own line. At 0 the subtraction would wrap round and search the whole text. For "ab\ncd" and 4
  // it finds 2, so the line starts at 3 and the column is 4 - 3 + 1 = 2.
  const size_t previousLineEnd =
      selEnd == 0 ? std::u16string_view::npos : text.rfind(u'\n', selEnd - 1);
  const size_t lineStart = previousLineEnd == std::u16string_view::npos ? 0 : previousLineEnd + 1;
  std::u16string column = base::toText(static_cast<int64_t>(selEnd - lineStart + 1));
  if (column.size() < 4) column.insert(0, 4 - column.size(), u' ');
  return base::toText(line) + u"の" + column;
}

}  // namespace

// For input the user can correct; reportFailure is for files that could not be read or written.
// Both return nothing, so a command can refuse and leave in one return statement.
void NoticeEditorForm::refuse(const std::u16string& text) {
  host().messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"");
}

void NoticeEditorForm::reportFailure(const std::u16string& text) {
  host().messageBox(text, ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

void NoticeEditorForm::saveNote() {
  const std::u16string& text = contentBox.text();
  // An emptied box does not overwrite the note's file; removing a note is left to deleteNoteFile.
  if (text.empty() || notePath_.empty()) return;
  if (!base::writeText(notePath_, base::withFinalLineEnd(text)))
    return reportFailure(notePath_ + u"に保存できませんでした");
  // Reached only after a successful write, so a failed save leaves the note marked as changed.
  contentChanged_ = false;
  app_.speech.speak(u"保存しました");
}

void NoticeEditorForm::deleteNoteFile() {
  const std::u16string question = std::u16string(wordsOf(kind_).fileQuestion) + u"削除しますか";
  if (host().messageBox(question, ui::Buttons::YesNo, ui::Icon::None, u"削除") != ui::Answer::Yes) {
    return;
  }
  // A file that is already gone counts as deleted, and the box is still cleared. When the removal
  // fails, the text stays in the box.
  if (base::fileExists(notePath_) && !base::removeFile(notePath_)) {
    return reportFailure(notePath_ + u"を削除できませんでした");
  }
  contentBox.setText(u"");
  // Cleared after the box is emptied, so that the emptying itself does not remain as an unsaved
  // change.
  contentChanged_ = false;
}

// Tells the user which part is wrong, so callers only have to stop. The month is checked first
// because the day's limit is looked up from it. 29 February passes here for lack of a year; a
// caller that knows the year must check it.
bool NoticeEditorForm::validMonthDay(int month, int day) {
  if (month < 1 || month > 12) {
    refuse(u"月の値が不正です");
    return false;
  }
  // February has its 29th in the leap year 2000.
  if (day < 1 || day > base::lastDayOfMonth(2000, month)) {
    refuse(u"日の値が不正です");
    return false;
  }
  return true;
}

std::optional<NoticeRecord> NoticeEditorForm::dailyNoticeToAdd(int days) {
  const std::u16string entry = base::normalizeDigits(dateEntry.text());
  const int todayNumber = digitsNumber(base::formatCompact(app_.today()));
  // Dates written as yyyymmdd compare as numbers in calendar order: with today 20240507, 20240508
  // passes and 20240507 is refused. The length is tested first, which also makes the substr calls
  // below valid, and text that is not all digits counts as 0 and is refused here.
  if (entry.size() != 8 || digitsNumber(entry) <= todayNumber) {
    refuse(u"登録予定日を明日以降にして下さい");
    return std::nullopt;
  }
  const int year = digitsNumber(entry.substr(0, 4));
  // validMonthDay accepts 29 February, so without this test 20230229 would reach makeDate as a day
  // that does not exist.
  if (entry.substr(4) == u"0229" && !base::isLeapYear(year)) {
    refuse(u"指定の年は閏年ではありません");
    return std::nullopt;
  }
  const int month = digitsNumber(entry.substr(4, 2));
  const int day = digitsNumber(entry.substr(6, 2));
  if (!validMonthDay(month, day)) return std::nullopt;
  return dailyNotice(base::makeDate(year, static_cast<unsigned>(month), static_cast<unsigned>(day)),
                     days);
}

std::optional<NoticeRecord> NoticeEditorForm::yearlyNoticeToAdd(const std::u16string& daysText) {
  const std::u16string entry = base::normalizeDigits(dateEntry.text());
  const int month = digitsNumber(entry.substr(0, 2));
  // substr throws when it starts past the end, so an entry shorter than two characters must not
  // get there. A missing day becomes 0 and is refused by validMonthDay; "0507" gives month 5 and
  // day 7.
  const int day = entry.size() > 2 ? digitsNumber(entry.substr(2, 2)) : 0;
  if (!validMonthDay(month, day)) return std::nullopt;
  return yearlyNotice(month, day, daysText);
}

// Daily and yearly notices take their date from the date box and may be refused with a message.
// The other kinds take it from position_ and do not look at the box.
std::optional<NoticeRecord> NoticeEditorForm::noticeToAdd(const std::u16string& daysText,
                                                          int days) {
  switch (kind_) {
    case NoteKind::Daily:
      return dailyNoticeToAdd(days);
    case NoteKind::Yearly:
      return yearlyNoticeToAdd(daysText);
    case NoteKind::Monthly:
      return monthlyNotice(position_, daysText);
    case NoteKind::Weekly:
      return weeklyNotice(position_, days);
    case NoteKind::NthWeekday:
      return nthWeekdayNotice(position_, daysText);
  }
  return std::nullopt;
}

// Checks the days count, the note's text and the date in that order, and stops at the first
// problem with one message. The list box gets its entry only after the table reports the notice as
// added.
void NoticeEditorForm::addNotice() {
  const std::u16string daysText = daysEntry.text();
  if (daysText.empty()) return refuse(u"お知らせ日数を入れて下さい");
  const auto days = noticeDays(daysText);
  if (!days) return refuse(u"お知らせ日数が不正です");
  // The note itself is saved by F2, not here.
  if (contentBox.text().empty()) return refuse(u"予定内容がありません");
  const auto record = noticeToAdd(daysText, *days);
  // The date checks have already shown their message.
  if (!record) return;
  const NoticeKindInfo& info = kindInfo(kind_);
  switch (notices_.add(kind_, *record)) {
    case NoticeTables::AddResult::Duplicate:
      return refuse(wordsOf(kind_).duplicate);
    case NoticeTables::AddResult::Full:
      return refuse(std::u16string(info.name) + u"のお知らせリストは" +
                    base::toText(static_cast<int64_t>(info.capacity)) +
                    u"件までしか登録できません");
    case NoticeTables::AddResult::NotSaved:
      return reportFailure(notices_.filePath(kind_) + u"に保存できませんでした");
    case NoticeTables::AddResult::NotRead:
      return reportFailure(kit::notReadText(notices_.filePath(kind_)));
    case NoticeTables::AddResult::Added:
      break;
  }
  // The entry of a daily notice just added says "予定表" until the list is
  // filled again.
  const std::u16string heading = kind_ == NoteKind::Daily ? record->targetText + u"の予定表を" +
                                                                record->whenText + u"にお知らせ"
                                                          : noticeHeading(kind_, *record);
  // The table holds the new record by now, so its size is the number of this entry.
  noticeList.addItem(base::toText(static_cast<int64_t>(notices_.records(kind_).size())) + u" " +
                     heading);
  app_.speech.speak(u"お知らせリストを保存しました");
}

void NoticeEditorForm::deleteSelectedNotice() {
  const int selected = noticeList.selectedIndex();
  // The row in the box is used as the position in the table, so both must keep the same order. The
  // test for a negative index comes before the cast, which would turn -1 into a huge number.
  if (notices_.records(kind_).empty() || selected < 0 ||
      static_cast<size_t>(selected) >= notices_.records(kind_).size()) {
    return;
  }
  // The table goes first: if it cannot save, the row stays in the box.
  if (!notices_.remove(kind_, static_cast<size_t>(selected))) {
    return reportFailure(notices_.filePath(kind_) + u"に保存できませんでした");
  }
  noticeList.removeItem(static_cast<size_t>(selected));
  const std::u16string said = wordsOf(kind_).deleted;
  // With no record left there is nothing to select, and the last index below would be -1.
  if (notices_.records(kind_).empty()) {
    app_.speech.speak(said);
    return;
  }
  notices_.read();
  // Each entry carries its number as text, which removing a row does not change, so the box is
  // filled again from the table.
  fillNoticeList();
  app_.speech.speak(said);
  const int last = static_cast<int>(noticeList.count()) - 1;
  // Selects the entry that moved up into the gap, or the new last one: of three entries, deleting
  // index 2 selects 1 and deleting index 0 selects 0.
  noticeList.setSelectedIndex(std::min(selected, last));
  if (noticeList.hasFocus()) app_.speech.speak(noticeList.selectedItem());
}

// Works on the daily list, whichever kind the form shows. The box is filled again only when the
// purge went through; having no list is spoken and not treated as an error.
void NoticeEditorForm::purgePastDailyNotices() {
  switch (notices_.purgePastDaily(app_.today())) {
    case NoticeTables::PurgeResult::NoList:
      app_.speech.speak(u"登録された予定表のお知らせリストはありません");
      return;
    case NoticeTables::PurgeResult::NotSaved:
      return reportFailure(notices_.filePath(NoteKind::Daily) + u"に保存できませんでした");
    case NoticeTables::PurgeResult::NotRead:
      return reportFailure(kit::notReadText(notices_.filePath(NoteKind::Daily)));
    case NoticeTables::PurgeResult::Purged:
      fillNoticeList();
      app_.speech.speak(u"更新しました");
      return;
  }
}

void NoticeEditorForm::speakLinePosition() {
  // Silent when the focus is elsewhere, since the position would not be that of the control in
  // use.
  if (!contentBox.hasFocus()) return;
  const size_t start = contentBox.selStart();
  const size_t end = start + contentBox.selLength();
  app_.speech.speak(linePositionText(contentBox.text(), start, end));
}

}  // namespace app::reminders
