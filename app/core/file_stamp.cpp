/*
 * Stamps a file with the program's start date and the clock's current time of day, and shows a
 * message when that fails.
 */
#include "app/core/file_stamp.h"

#include "platform/file_times.h"

namespace app::core {

void changeFileStamp(const Application& app, ui::Host& host, const std::u16string& path) {
  platform::LocalTime stamp = app.clock.now();
  stamp.date = app.startDate;
  if (!platform::setFileLastWriteTime(path, stamp)) {
    host.messageBox(u"タイムスタンプが正しくありません。", ui::Buttons::Ok, ui::Icon::None, u"");
  }
}

}  // namespace app::core
