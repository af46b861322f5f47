/*
 * Connects the two menu commands for calendar files, and an export started from the command line,
 * to the code that does the work. One CalendarExchange serves both menu commands and asks the
 * questions; an early return leaves all later steps undone. An import reads the file and plans the
 * additions first, and adds to the notes only after the user has agreed. The command-line export
 * asks nothing and reads its own tables from the program's folder.
 */
#include "app/ical/calendar_exchange_menu.h"

#include <algorithm>

#include "app/ical/book_export.h"
#include "app/ical/ical_reader.h"
#include "app/ical/note_import.h"
#include "base/files.h"
#include "base/text.h"

namespace app::ical {

namespace {

constexpr std::u16string_view kExportTitle = u"iCalendar に書き出す";
constexpr std::u16string_view kImportTitle = u"iCalendar から取り込む";
constexpr std::u16string_view kFilter = u"iCalendar (*.ics)|*.ics|すべて (*.*)|*.*";

std::string stampOf(const platform::UtcClock& utcClock) {
  return utcStamp(std::chrono::floor<std::chrono::seconds>(utcClock.now()));
}

// Minutes east of UTC of this computer's clock now, to the quarter hour.
int localOffsetMinutes(const platform::Clock& clock, const platform::UtcClock& utcClock) {
  using namespace std::chrono;
  const platform::LocalTime now = clock.now();
  const auto local = sys_days(now.date) + hours(now.hour) + minutes(now.minute);
  const auto utc = floor<minutes>(utcClock.now());
  const long long difference = duration_cast<minutes>(local - utc).count();
  // Adding 7 before the integer division rounds to the nearest quarter hour, which hides the small
  // gap between the two clock readings: 538 becomes 545 / 15 * 15 = 540. Division truncates
  // towards zero, so a negative difference needs -7 instead: -299 becomes -306 / 15 * 15 = -300.
  return static_cast<int>((difference >= 0 ? difference + 7 : difference - 7) / 15 * 15);
}

// Holds nothing but references, so the objects passed in must outlive the menu handlers that own
// it.
class CalendarExchange {
 public:
  CalendarExchange(const main::MainSeam& mainWindow, core::Application& app,
                   const reminders::NoticeTables& notices,
                   const reminders::AnniversaryTable& anniversaries,
                   const platform::UtcClock& utcClock)
      : panes_(mainWindow.panes),
        dates_(mainWindow.dates),
        host_(mainWindow.host()),
        app_(app),
        notices_(notices),
        anniversaries_(anniversaries),
        utcClock_(utcClock) {}

  void exportBook() {
    // What was just typed belongs in the book that goes out.
    panes_.askToSaveChanges();
    const auto from = askDate(u"書き出す最初の日付を入力してください", app_.today());
    if (!from) return;
    const auto file = host_.saveFileDialog(
        {std::u16string(kExportTitle), std::u16string(kFilter), app_.appFolder, u"dayleaf.ics"});
    if (!file || file->empty()) return;
    if (!askToOverwrite(*file)) return;
    // The namespace is needed: inside this method the plain name exportBook would find the method
    // itself.
    const auto result = ical::exportBook(app_.holders, notices_, anniversaries_.records(), *from,
                                         stampOf(utcClock_), *file);
    if (!result.failedPath.empty()) {
      host_.messageBox(result.failedPath + u"に保存できませんでした", ui::Buttons::Ok,
                       ui::Icon::Error, u"エラー");
      return;
    }
    app_.speech.speak(u"iCalendar に書き出しました");
  }

  void importEvents() {
    // Unsaved text first, so that the imported lines are not saved over.
    panes_.askToSaveChanges();
    const auto file = host_.openFileDialog(
        {std::u16string(kImportTitle), std::u16string(kFilter), app_.appFolder, u""});
    if (!file || file->empty()) return;
    const auto first = askDate(u"取り込む最初の日付を入力してください", app_.today());
    if (!first) return;
    // Proposes the last day of the year that starts at the first date: 20240507 gives 20250506.
    // From 20240229 the month step is clamped to 20250228, which gives 20250227.
    const base::Date yearLater = base::addDays(base::addMonthsClamped(*first, 12), -1);
    const auto last = askDate(u"取り込む最後の日付を入力してください", yearLater);
    if (!last) return;
    // Equal dates pass, as a range of one day.
    if (*last < *first) {
      refuseDate();
      return;
    }
    const auto bytes = base::readBytes(*file);
    if (!bytes) {
      host_.messageBox(*file + u"を読み込めませんでした", ui::Buttons::Ok, ui::Icon::Error,
                       u"エラー");
      return;
    }
    const ReadResult read =
        readCalendar(*bytes, *first, *last, localOffsetMinutes(app_.clock, utcClock_));
    // Any line number other than 0 refuses the whole file, including the occurrences read before
    // that line.
    if (read.errorLine != 0) {
      host_.messageBox(base::toText(static_cast<int64_t>(read.errorLine)) +
                           u"行目が読み取れないため取り込めません" + std::u16string(base::kCrLf) +
                           read.error,
                       ui::Buttons::Ok, ui::Icon::Error, u"エラー");
      return;
    }
    const ImportPlan plan = planImport(read.occurrences, app_.holderFolder);
    // Tested before the number of events, so that an unreadable record is not announced as nothing
    // to import.
    if (plan.rememberedUnreadable) {
      host_.messageBox(app_.holderFolder + std::u16string(kImportedEventsFile) +
                           u"を読み込めないため取り込めません",
                       ui::Buttons::Ok, ui::Icon::Error, u"エラー");
      return;
    }
    if (plan.events == 0) {
      app_.speech.speak(u"取り込む予定はありません");
      return;
    }
    if (touchesUnsavedDailyPane(plan)) {
      host_.messageBox(u"保存されていない予定表があるため取り込めません", ui::Buttons::Ok,
                       ui::Icon::Warning, u"デイリーフ");
      return;
    }
    const std::u16string question = u"予定" + count(plan.events) + u"件を" +
                                    count(plan.notes.size()) +
                                    u"日分の予定表に追加します　取り込みますか";
    if (host_.messageBox(question, ui::Buttons::YesNo, ui::Icon::Question, u"取り込み") !=
        ui::Answer::Yes) {
      return;
    }
    const ImportOutcome outcome = applyImport(plan, app_.holderFolder);
    // Done after a failure too, because some notes may have been added to before the one that
    // failed.
    dates_.refreshNotesAndNotices();
    if (!outcome.failedPath.empty()) {
      host_.messageBox(outcome.failedPath + u"に保存できませんでした", ui::Buttons::Ok,
                       ui::Icon::Error, u"エラー");
    }
    // Not an alternative to the error above: an import that stopped partway tells both the failed
    // path and the number added.
    if (outcome.added > 0) app_.speech.speak(count(outcome.added) + u"件取り込みました");
  }

 private:
  static std::u16string count(size_t n) { return base::toText(static_cast<int64_t>(n)); }

  void refuseDate() {
    host_.messageBox(u"入力エラーです。20010731などのように入力して下さい", ui::Buttons::Ok,
                     ui::Icon::Warning, u"入力エラー");
  }

  // A date typed as "20010731"; nothing when cancelled or refused.
  std::optional<base::Date> askDate(const std::u16string& prompt, const base::Date& proposed) {
    const auto typed = host_.inputBox(prompt, u"デイリーフ", base::formatCompact(proposed));
    if (!typed) return std::nullopt;
    const auto date = base::parseCompact(base::trim(*typed));
    // The message is shown here, so callers simply stop when they get nothing and need not tell a
    // cancelled box from a refused date.
    if (!date) refuseDate();
    return date;
  }

  // Saving the daily pane later would write over the lines added to its
  // note, so its unsaved text keeps the import out.
  bool touchesUnsavedDailyPane(const ImportPlan& plan) const {
    // An unchanged pane lets every plan through; a changed one blocks only a plan that adds to the
    // note of the selected date.
    if (!panes_.paneChanged(core::Pane::Daily)) return false;
    const std::u16string shown = core::noteFileName(core::Pane::Daily, dates_.selectedDate());
    return std::any_of(plan.notes.begin(), plan.notes.end(),
                       [&](const NoteAddition& note) { return note.fileName == shown; });
  }

  bool askToOverwrite(const std::u16string& file) {
    for (size_t i = 0; i < app_.holders.size(); ++i) {
      // Built by the same function as in the export, so the names looked up are the names that
      // will be written.
      const std::u16string path = holderCalendarPath(file, app_.holders, i);
      if (!base::fileExists(path)) continue;
      return host_.messageBox(path + u"を上書きしますか", ui::Buttons::YesNo, ui::Icon::Question,
                              u"上書き") == ui::Answer::Yes;
    }
    return true;
  }

  main::PaneView& panes_;
  main::DateView& dates_;
  ui::Host& host_;
  core::Application& app_;
  const reminders::NoticeTables& notices_;
  const reminders::AnniversaryTable& anniversaries_;
  const platform::UtcClock& utcClock_;
};

}  // namespace

void connectCalendarExchange(const main::MainSeam& mainWindow, core::Application& app,
                             const reminders::NoticeTables& notices,
                             const reminders::AnniversaryTable& anniversaries,
                             const platform::UtcClock& utcClock) {
  // Both handlers hold a copy of the pointer, which keeps the object alive after this function
  // returns and until the last of them is gone.
  auto exchange =
      std::make_shared<CalendarExchange>(mainWindow, app, notices, anniversaries, utcClock);
  mainWindow.menu.exportCalendar.onClick = [exchange] { exchange->exportBook(); };
  mainWindow.menu.importCalendar.onClick = [exchange] { exchange->importEvents(); };
}

std::optional<std::u16string> calendarExportFile(std::u16string_view commandLine) {
  const std::u16string line = base::trim(commandLine);
  // The space belongs to the switch and the line is already trimmed, so "/ics" alone is not an
  // export. The 5 characters cut off below are the length of "/ics ".
  if (!base::startsWith(base::asciiLower(line), u"/ics ")) return std::nullopt;
  std::u16string file = base::trim(std::u16string_view(line).substr(5));
  // The size test keeps a lone quote from counting as both the opening and the closing one, where
  // size() - 2 would wrap around. A pair with nothing between leaves an empty name, which is no
  // export either.
  if (file.size() >= 2 && file.front() == u'"' && file.back() == u'"') {
    file = file.substr(1, file.size() - 2);
  }
  if (file.empty()) return std::nullopt;
  return file;
}

int exportFromCommandLine(const std::u16string& appFolder, const std::u16string& file,
                          const platform::Clock& clock, const platform::UtcClock& utcClock) {
  const std::u16string folder = core::withTrailingSeparator(appFolder);
  core::HolderTable holders(folder, folder + u"script" + base::kPathSeparator);
  // Read before the anniversaries, whose folder is taken from the default holder.
  holders.read();
  reminders::NoticeTables notices(folder);
  notices.read();
  reminders::AnniversaryTable anniversaries(holders[0].folder);
  anniversaries.read();
  const auto result = ical::exportBook(holders, notices, anniversaries.records(), clock.today(),
                                       stampOf(utcClock), file);
  // 0 when the file of every holder was written, 1 when one failed, after which the later ones are
  // not tried.
  return result.failedPath.empty() ? 0 : 1;
}

}  // namespace app::ical
