/*
 * Takes a backup from the typed folder to the started copy. run() gets the folder from
 * checkedFolder(), which has already shown a message when it gives nothing, then checks the date,
 * writes the batch file, asks for confirmation and hands the copy to the application. The batch
 * file is therefore on disk before the question, while the history is written only after a Yes. A
 * copy to the backup folder is waited for here; a copy back only sets a flag for the program to
 * end.
 */
#include "app/tools/backup_form.h"

#include <filesystem>
#include <system_error>

#include "app/core/settings_files.h"
#include "app/tools/backup_batch.h"
#include "app/tools/focus_speech.h"
#include "base/ansi_codec.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/drives.h"

namespace app::tools {
namespace {

constexpr char16_t kTitle[] = u"デイリーフ";
constexpr char16_t kNoDrive[] = u"ディスクがないか、ドライブが存在しません";

// Folders compared as the file system names them: letter case does not
// count on Windows, and two names of one folder are the same.
bool sameFolder(const std::u16string& a, const std::u16string& b) {
#ifdef _WIN32
  if (base::asciiLower(a) == base::asciiLower(b)) return true;
#else
  if (a == b) return true;
#endif
  // Catches one folder reached under two names. With the error code a failed comparison, as for
  // paths that do not exist, gives false instead of throwing.
  std::error_code ec;
  return std::filesystem::equivalent(base::toPath(a), base::toPath(b), ec);
}

// Makes the folder (one level); true when it is there afterwards.
bool makeOneFolder(const std::u16string& folder) {
  std::error_code ec;
  std::filesystem::create_directory(base::toPath(folder), ec);
  return base::folderExists(folder);
}

}  // namespace

BackupForm::BackupForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"BackupForm", u"バックアップ"), app_(app) {
  layout();
  cancelButton.isCancel = true;
  cancelButton.onClick = [this] { close(); };
  runButton.onClick = [this] { run(); };
  copyBackBox.onChange = [this] {
    folderLabel.setText(copyBackBox.checked() ? u"送り元" : u"送り先");
  };
  folderBox.onGotFocus = [this] {
    app_.speech.speak(typingFieldSpeech(folderLabel.text(), folderBox.text()));
  };
  dateBox.onGotFocus = [this] {
    app_.speech.speak(typingFieldSpeech(dateLabel.text(), dateBox.text()));
  };
}

void BackupForm::layout() {
  width = 360;
  height = 200;
  folderLabel.setBounds(8, 8, 80, 20);
  folderBox.setBounds(96, 8, 256, 24);
  copyBackBox.setBounds(96, 38, 256, 20);
  dateLabel.setBounds(8, 68, 80, 20);
  dateBox.setBounds(96, 68, 120, 24);
  omitDateBox.setBounds(96, 98, 256, 20);
  runButton.setBounds(184, 160, 80, 28);
  cancelButton.setBounds(272, 160, 80, 28);
}

std::u16string BackupForm::temporaryFile(std::u16string_view name) const {
  return core::temporaryFolder() + std::u16string(name);
}

void BackupForm::load() {
  if (const auto last = core::firstLine(temporaryFile(u"backhistory"))) folderBox.setText(*last);
  dateBox.setText(monthDayYearText(app_.today()));
}

void BackupForm::refuse(const std::u16string& text) {
  host().messageBox(text, ui::Buttons::Ok, ui::Icon::None, kTitle);
}

std::optional<std::u16string> BackupForm::checkedFolder() {
  const std::u16string typed = folderBox.text();
  const std::u16string folder = withoutTrailingSeparator(typed);
  if (typed.empty()) {
    refuse(u"ドライブまたはホルダの指定がありません");
    return std::nullopt;
  }
  // The folder goes into a batch file: nothing in it may change what the
  // batch file does, and it must fit the file's code page.
  if (holdsBatchCharacter(typed) || !base::utf16ToAnsi(typed)) {
    refuse(u"ドライブまたはホルダの指定に使えない文字（\"、%、改行など）が含まれています");
    return std::nullopt;
  }
  if (sameFolder(folder, withoutTrailingSeparator(app_.appFolder))) {
    refuse(u"同じドライブのホルダにコピーしようとしています");
    return std::nullopt;
  }
  if (!platform::driveReady(typed)) {
    refuse(kNoDrive);
    return std::nullopt;
  }
  return folder;
}

void BackupForm::run() {
  const auto folder = checkedFolder();
  if (!folder) return;
  const bool copyBack = copyBackBox.checked();
  // Stays unset for an empty date box, which leaves /d out of the xcopy line. A text that is no
  // date stops the run even when the omit box is ticked.
  std::optional<base::Date> date;
  if (!dateBox.text().empty()) {
    date = base::parseDate(dateBox.text());
    if (!date) {
      refuse(u"日付の指定が不正です");
      return;
    }
  }
  const std::u16string appFolder = withoutTrailingSeparator(app_.appFolder);
  platform::FolderCopy copy;
  copy.batchFile = temporaryFile(u"sback.bat");
  copy.source = copyBack ? *folder : appFolder;
  copy.destination = copyBack ? appFolder : *folder;
  if (!omitDateBox.checked()) copy.changedSince = date;
  copy.log = temporaryFile(u"copylog.dat");
  // The log viewer shipped beside the program; Notepad when it is not there.
  const bool viewerThere = base::fileExists(app_.appFile(u"kirokumi.exe")) ||
                           base::fileExists(app_.appFile(u"kirokumi"));
  // The viewer is named without its extension, which the command interpreter finds itself. It lies
  // in the folder that a copy back overwrites, so that direction takes Notepad.
  copy.viewer = !copyBack && viewerThere ? app_.appFile(u"kirokumi") : u"notepad";
  // A copy back replaces the program's own files: it waits until the
  // program has ended.
  if (copyBack) copy.runningMark = temporaryFile(u"sback.wait");

  // Only one level is made: E:\a\b is refused when E:\a is missing. With the folder in place,
  // xcopy has no need to ask whether the destination is a file or a folder.
  if (!copyBack && !base::folderExists(*folder) && !makeOneFolder(*folder)) {
    refuse(kNoDrive);
    return;
  }
  // The whole text is encoded at once, so a program or temporary path outside the code page stops
  // the run here, although the typed folder has passed.
  const auto batch = base::utf16ToAnsi(backupBatchText(copy, base::ansiCodePage()));
  if (!batch || !base::replaceFile(copy.batchFile, *batch)) {
    refuse(kNoDrive);
    return;
  }
  // Disabled through the question and the copy, so that no second run can begin. Each return below
  // that leaves the window open must enable it again.
  host().setFormEnabled(*this, false);
  const std::u16string question =
      copy.source + u"→" + copy.destination +
      (copyBack ? u"に書き戻し作業を行いますか" : u"にコピー作業を行いますか");
  if (host().messageBox(question, ui::Buttons::YesNo, ui::Icon::None, u"バックアップ") !=
      ui::Answer::Yes) {
    host().setFormEnabled(*this, true);
    return;
  }
  (void)base::writeLines(temporaryFile(u"backhistory"), {folderBox.text()});
  const auto running = app_.startFolderCopy(
      copy, copyBack ? platform::WindowShow::Minimized : platform::WindowShow::Normal);
  if (running == nullptr) {
    host().setFormEnabled(*this, true);
    refuse(kNoDrive);
    return;
  }
  if (copyBack) {
    // The batch file waits for this program to end, so waiting for it here would leave both stuck.
    programToEnd_ = true;
  } else {
    host().waitUntil([&running] { return running->finished(); });
  }
  close();
}

}  // namespace app::tools
