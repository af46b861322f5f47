/*
 * Carries out two deletion commands: one removes the file behind the focused pane, the other the
 * daily notes matched by a typed date. Both ask first, report a file that cannot be removed, and
 * speak only after success. Panes are reached through PaneView, which empties a pane once its file
 * is gone, so that deleted text is not offered for saving again.
 */
#include "app/main/note_deletion.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/main/deletion_dates.h"
#include "base/files.h"
#include "base/text.h"

namespace app::main {

namespace {

// Indexed by core::paneIndex, so the questions must stay in the order of the panes.
constexpr const char16_t* kDeleteQuestions[] = {
    u"この予定表ファイルを削除しますか", u"この年別ファイルを削除しますか",
    u"この月別ファイルを削除しますか",   u"この週別ファイルを削除しますか",
    u"この週間ファイルを削除しますか",
};

void reportNotDeleted(ui::Host& host, const std::u16string& path) {
  host.messageBox(path + u"を削除できませんでした", ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

// The daily notes in the folder that the dates cover, by file name.
std::vector<std::u16string> coveredDailyNotes(const std::u16string& folder,
                                              const DeletionDates& dates) {
  std::vector<std::u16string> names;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields no entries instead of an
  // exception, and the caller then reports that there are no files.
  for (const auto& entry : std::filesystem::directory_iterator(base::toPath(folder), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::u16string name = base::fromPath(entry.path().filename());
    if (coversDailyNote(dates, name)) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

void NoteDeletion::deleteFocusedNote() {
  const auto pane = panes_.lastPane();
  if (!pane) return;
  const std::u16string path = panes_.notePath(*pane);
  // A pane may hold typed text that has no file yet. Then nothing is asked and the text stays.
  if (!base::fileExists(path)) return;
  if (host_.messageBox(kDeleteQuestions[core::paneIndex(*pane)], ui::Buttons::YesNo, ui::Icon::None,
                        u"削除") != ui::Answer::Yes) {
    return;
  }
  if (!base::removeFile(path)) {
    reportNotDeleted(host_, path);
    return;
  }
  app_.speech.speak(u"削除しました");
  panes_.emptyPane(*pane);
}

void NoteDeletion::deleteDailyNotesByDate() {
  std::optional<DeletionDates> dates;
  // An invalid date is reported and asked for again. Cancelling or an empty answer is the way out.
  while (!dates) {
    const auto answer = host_.inputBox(u"削除する予定表の日付を入れて下さい", u"", u"");
    if (!answer || answer->empty()) return;
    dates = parseDeletionDates(*answer);
    if (!dates) host_.messageBox(u"指定した日付は不正です", ui::Buttons::Ok, ui::Icon::None, u"");
  }
  // The names are collected before anything is removed, so an empty result can be reported before
  // the question and the folder is not changed while it is being read.
  const std::vector<std::u16string> names = coveredDailyNotes(app_.holderFolder, *dates);
  if (names.empty()) {
    host_.messageBox(u"ファイルが在りません", ui::Buttons::Ok, ui::Icon::None, u"エラー");
    return;
  }
  if (host_.messageBox(dates->description + u"の予定表を削除しますか", ui::Buttons::YesNo,
                        ui::Icon::None, u"削除") != ui::Answer::Yes) {
    return;
  }
  const std::u16string shownDaily = core::noteFileName(core::Pane::Daily, dates_.selectedDate());
  bool shownDailyDeleted = false;
  bool failed = false;
  for (const std::u16string& name : names) {
    const std::u16string path = app_.holderFolder + name;
    if (!base::removeFile(path)) {
      reportNotDeleted(host_, path);
      failed = true;
      // The first failure ends the run. Files removed before it stay removed, and the count is not
      // spoken, because names.size() would then be too high.
      break;
    }
    // Remembered apart from the failure, so the daily pane is emptied even when a later file stops
    // the run.
    if (name == shownDaily) shownDailyDeleted = true;
  }
  if (!failed) {
    app_.speech.speak(base::toText(static_cast<int64_t>(names.size())) +
                      u"個のファイルを削除しました");
  }
  // The pane counts as unchanged: nothing of it is left to save.
  if (shownDailyDeleted) panes_.emptyPane(core::Pane::Daily);
}

}  // namespace app::main
