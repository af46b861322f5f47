// The five notes of the selected date: loading, saving with its questions,
// automatic saving, the date line and the jump to the next date of a note.
#include <optional>

#include "app/core/main_form.h"
#include "app/core/note_files.h"
#include "app/lore/holidays.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app {

namespace {

// The overwrite question of a pane, and its word in the spoken message after saving: `first` opens
// the list, `following` joins on to it.
struct PaneWords {
  const char16_t* question;
  const char16_t* first;
  const char16_t* following;
};

// In pane order, so pane n uses entry n - 1. The first entry needs no `following`, because pane 1
// is handled before the others and can only open the list.
constexpr PaneWords kPaneWords[] = {
    {u"予定表を上書きしますか", u"予定表", u""},
    {u"年別ファイルを上書きしますか", u"年別", u"と年別"},
    {u"月別ファイルを上書きしますか", u"月別", u"と月別"},
    {u"週別ファイルを上書きしますか", u"週別", u"と週別"},
    {u"週間ファイルを上書きしますか", u"週間別", u"と週間別"},
};

constexpr char16_t kSaveQuestion[] = u"保存されていないテキストがあります　保存しますか";

}  // namespace

// The path follows the selected date at the moment of the call, so text still marked as changed
// when the date moves would be saved under the new date's name.
std::u16string MainForm::noteFile(int pane) const {
  return app_.holderFile(noteFileName(pane, selectedDate()));
}

// Fills a pane only when it is empty and unmarked, so callers must clear it first to show another
// date. A pane the user has emptied keeps its mark and is not filled again before the removal is
// saved. A file that cannot be read leaves the pane empty.
void MainForm::textopen(int n) {
  ui::TextBox& box = pane(n);
  if (!box.text().empty() || PaneChanged[static_cast<size_t>(n)]) return;
  std::u16string text;
  if (auto lines = base::readLines(noteFile(n))) {
    for (const auto& line : *lines) text += line + u"\r\n";
  }
  box.setText(text);
  // Cleared after setText, so that text coming from the file does not count as an edit.
  PaneChanged[static_cast<size_t>(n)] = false;
}

void MainForm::loadPanes() {
  for (int n = 1; n <= kPaneCount; ++n) textopen(n);
}

// Drops unsaved text and its marks without asking; any question about saving has to come before
// this call. The marks go last, after the boxes have been emptied.
void MainForm::textclia() {
  for (int n = 1; n <= kPaneCount; ++n) pane(n).setText(u"");
  text6.setText(u"");
  PaneChanged.fill(false);
}

// Panes count from 1 and PaneChanged is indexed by that number directly, unlike kPaneWords.
bool MainForm::anyPaneChanged() const {
  for (int n = 1; n <= kPaneCount; ++n) {
    if (PaneChanged[static_cast<size_t>(n)]) return true;
  }
  return false;
}

// Goes through the changed panes one by one. An emptied pane removes its existing file, an
// existing file is overwritten only after a Yes, and a new file is written without a question. A
// mark is cleared only once its pane's file was written or removed, so whatever was refused or
// failed still counts as unsaved.
void MainForm::filesave() {
  std::u16string announcement;
  std::u16string failed;
  for (int n = 1; n <= kPaneCount; ++n) {
    if (!PaneChanged[static_cast<size_t>(n)]) continue;
    const std::u16string path = noteFile(n);
    const std::u16string& text = pane(n).text();
    if (base::fileExists(path)) {
      if (text.empty()) {
        if (base::removeFile(path)) {
          PaneChanged[static_cast<size_t>(n)] = false;
        } else if (failed.empty()) {
          // Only the first path that failed is kept, so one message box appears at the end however
          // many panes fail.
          failed = path;
        }
        continue;
      }
      const auto answer = host().messageBox(kPaneWords[n - 1].question, ui::Buttons::YesNo,
                                            ui::Icon::None, u"上書き");
      if (answer != ui::Answer::Yes) continue;
    }
    if (!base::writeText(path, text + u"\r\n")) {
      if (failed.empty()) failed = path;
      continue;
    }
    PaneChanged[static_cast<size_t>(n)] = false;
    // With panes 2 and 4 saved this builds "年別" and then "と週別". Removed files are not announced.
    announcement += announcement.empty() || n == 1 ? kPaneWords[n - 1].first
                                                   : kPaneWords[n - 1].following;
  }
  if (!announcement.empty()) app_.speech.speak(announcement + u"ファイルを保存しました");
  if (!failed.empty()) {
    host().messageBox(failed + u"に保存できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
  }
  if (focusPosition < 2 || focusPosition > 6) MonthView1.focus();
}

// Unlike filesave this asks nothing, says nothing and overwrites existing files directly.
void MainForm::autosave() {
  for (int n = 1; n <= kPaneCount; ++n) {
    if (!PaneChanged[static_cast<size_t>(n)]) continue;
    // A failed write keeps the mark, so the next round tries again.
    if (base::writeText(noteFile(n), pane(n).text() + u"\r\n")) {
      PaneChanged[static_cast<size_t>(n)] = false;
    }
  }
}

// The caller does not learn the answer: after a No, the texts and marks are still there.
void MainForm::filemessage() {
  if (!anyPaneChanged()) return;
  if (host().messageBox(kSaveQuestion, ui::Buttons::YesNo, ui::Icon::Warning, u"デイリーフ") ==
      ui::Answer::Yes) {
    filesave();
  }
}

namespace {

// "2001年7月31日": numbers without leading zeros.
std::u16string yearMonthDay(const base::Date& d) {
  return base::toText(base::yearOf(d)) + u"年" + base::toText(base::monthOf(d)) + u"月" +
         base::toText(base::dayOf(d)) + u"日";
}

}  // namespace

std::u16string MainForm::dateLine() const {
  const base::Date d = selectedDate();
  return yearMonthDay(d) + u"（" + base::weekdayName(base::weekdayNumber(d)) + u"） " +
         lore::HolidayName(d);
}

// The mark is set by hand because the inserted line is unsaved text like any typed edit; without
// it filesave would pass over the pane.
void MainForm::dayname(int n) {
  pane(n).replaceSelection(dateLine());
  PaneChanged[static_cast<size_t>(n)] = true;
}

namespace {

// Letter case counts: "tuesday" is not found and gives 0, which is no weekday number.
int weeklyFileWeekday(std::u16string_view name) {
  static constexpr const char16_t* kNames[] = {u"sunday",   u"monday", u"Tuesday", u"Wednesday",
                                               u"Thursday", u"friday", u"saturday"};
  for (int i = 0; i < 7; ++i) {
    if (name == kNames[i]) return i + 1;
  }
  return 0;
}

// The first date from `from` on (within about eight years) that satisfies
// `fits`; every shape of name ends its search.
template <typename Fits>
std::optional<base::Date> firstFrom(const base::Date& from, Fits fits) {
  constexpr int kLimitDays = 366 * 8;
  for (int i = 0; i <= kLimitDays; ++i) {
    const base::Date d = base::addDays(from, i);
    if (fits(d)) return d;
  }
  return std::nullopt;
}

// Takes the name without its extension. The weekday and "k" shapes are tried first, so that only
// digits are left for the lengths 8, 4 and 2.
std::optional<base::Date> nextDateOfNote(const std::u16string& n, const base::Date& today) {
  using base::dayOf;
  using base::monthOf;
  if (base::endsWith(n, u"day")) {
    const int weekday = weeklyFileWeekday(n);
    if (weekday == 0) return std::nullopt;
    return firstFrom(today, [&](const base::Date& d) { return base::weekdayNumber(d) == weekday; });
  }
  if (base::startsWith(n, u"k")) {
    if (n.size() < 2) return std::nullopt;
    const int week = n[1] - u'0';
    const int weekday = n.back() - u'0';
    if (week < 1 || week > 5 || weekday < 1 || weekday > 7) return std::nullopt;
    return firstFrom(today, [&](const base::Date& d) {
      return base::weekdayNumber(d) == weekday && weekkan(dayOf(d)) == week;
    });
  }
  if (!base::isAllDigits(n)) return std::nullopt;
  // std::stoi throws when it finds no digits, so the isAllDigits check has to come first. Slices
  // are at most four characters long, which keeps the value well within int.
  auto number = [&](size_t pos, size_t len) { return std::stoi(base::toUtf8(n.substr(pos, len))); };
  if (n.size() == 8) {
    const base::Date d = base::makeDate(number(0, 4), static_cast<unsigned>(number(4, 2)),
                                        static_cast<unsigned>(number(6, 2)));
    return d.ok() ? std::optional(d) : std::nullopt;
  }
  if (n.size() == 4) {
    const int m = number(0, 2);
    const int day = number(2, 2);
    if (m < 1 || m > 12 || day < 1 || day > 31) return std::nullopt;
    int year = base::yearOf(today);
    if (m < monthOf(today) || (m == monthOf(today) && day < dayOf(today))) ++year;
    for (int tries = 0; tries < 8; ++tries, ++year) {
      const base::Date d = base::makeDate(year, static_cast<unsigned>(m), static_cast<unsigned>(day));
      if (d.ok()) return d;
    }
    // Reached only when none of the eight years has the day, as with "0431".
    return std::nullopt;
  }
  if (n.size() == 2) {
    const int day = number(0, 2);
    return firstFrom(today, [&](const base::Date& d) { return dayOf(d) == day; });
  }
  return std::nullopt;
}

}  // namespace

// Jumps to the next date of a note file and puts the focus in pane n. The panes are cleared at
// once, so they stay empty when no date is found, and unsaved text must have been dealt with
// before. Clearing is also what lets loadPanes fill them again.
void MainForm::before_nextdata(const std::u16string& fileName, int n) {
  textclia();
  const std::u16string name =
      fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::u16string();
  const base::Date today = app_.today();
  const auto target = nextDateOfNote(name, today);
  if (!target) return;
  // These are set before setDate, so anything that runs on the date change already finds them.
  JumpInProgress = true;
  NotesRead = false;
  AllNotesRead = false;
  MonthView1.setDate(*target);
  const base::Date& d = *target;
  PendingDateText = yearMonthDay(d) + u"(" + base::weekdayName(base::weekdayNumber(d)) + u") " +
                    (d == today ? u"今日の日付" : u"") + u"\r\n";
  // Must follow setDate, as the paths are built from the selected date.
  loadPanes();
  if (n >= 1 && n <= kPaneCount) pane(n).focus();
}

}  // namespace app
