#include "app/tools/backup_batch.h"

#include "base/text.h"

namespace app::tools {
namespace {

std::u16string quoted(std::u16string_view path) {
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
  if (!folder.empty() && (folder.back() == u'\\' || folder.back() == u'/')) folder.pop_back();
  return folder;
}

std::u16string monthDayYearText(const base::Date& date) {
  return base::toText(base::monthOf(date), 2) + u"-" + base::toText(base::dayOf(date), 2) + u"-" +
         base::toText(base::yearOf(date), 4);
}

std::u16string backupBatchText(const platform::FolderCopy& copy) {
  std::u16string text = u"@echo off\r\n";
  text += u"xcopy " + quoted(copy.source) + u" " + quoted(copy.destination) + u" /e /y /f";
  if (copy.changedSince) text += u" /d:" + monthDayYearText(*copy.changedSince);
  text += u" >" + quoted(copy.log) + u"\r\n";
  text += quoted(copy.viewer) + u" " + quoted(copy.log) + u"\r\n";
  return text;
}

}  // namespace app::tools
