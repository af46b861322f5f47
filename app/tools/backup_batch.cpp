/*
 * Builds the text of the backup's batch file, with helpers that check and trim a typed folder
 * beforehand. Paths go through one quoting function, which leaves a drive's root bare, so the
 * trimming has to give a root its backslash back. The result is still UTF-16: the caller must
 * encode it in the code page that the chcp line names.
 */
#include "app/tools/backup_batch.h"

#include "base/text.h"

namespace app::tools {
namespace {

bool isSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool isDriveRoot(std::u16string_view path) {
  return path.size() == 3 && path[1] == u':' && isSeparator(path[2]);
}

std::u16string quoted(std::u16string_view path) {
  if (isDriveRoot(path)) return std::u16string(path);
  std::u16string text = u"\"";
  for (char16_t c : path) {
    text += c;
    if (c == u'%') text += c;
  }
  return text + u"\"";
}

}  // namespace

bool holdsBatchCharacter(std::u16string_view text) {
  return text.find_first_of(u"\"%\r\n") != std::u16string_view::npos;
}

std::u16string withoutTrailingSeparator(std::u16string folder) {
  const size_t end = folder.find_last_not_of(u"\\/");
  if (end == std::u16string::npos) return folder.substr(0, 1);  // the root, or nothing
  const bool stripped = end + 1 < folder.size();
  folder.resize(end + 1);
  if (stripped && folder.size() == 2 && folder[1] == u':') folder += u'\\';
  return folder;
}

std::u16string monthDayYearText(const base::Date& date) {
  return base::toText(base::monthOf(date), 2) + u"-" + base::toText(base::dayOf(date), 2) + u"-" +
         base::toText(base::yearOf(date), 4);
}

std::u16string backupBatchText(const platform::FolderCopy& copy, int codePage) {
  std::u16string text = u"@echo off\r\n";
  text += u"chcp " + base::toText(codePage) + u" >nul\r\n";
  if (!copy.runningMark.empty()) {
    const std::u16string mark = quoted(copy.runningMark);
    text += u":wait\r\n";
    // Two pings are about a second apart, which makes this the pause between two looks at the
    // mark.
    text += u"if exist " + mark + u" ping -n 2 127.0.0.1 >nul\r\n";
    text += u"if exist " + mark + u" goto wait\r\n";
  }
  text += u"xcopy " + quoted(copy.source) + u" " + quoted(copy.destination) + u" /e /y /f /c";
  if (copy.changedSince) text += u" /d:" + monthDayYearText(*copy.changedSince);
  text += u" >" + quoted(copy.log) + u" 2>&1\r\n";
  // Holds for exit code 4 and above. The line is appended with >>, since a single > would wipe out
  // xcopy's output.
  text += u"if errorlevel 4 echo コピーできなかったファイルがあります>>" + quoted(copy.log) + u"\r\n";
  text += quoted(copy.viewer) + u" " + quoted(copy.log) + u"\r\n";
  return text;
}

}  // namespace app::tools
