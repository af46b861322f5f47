// The File menu's "iCalendar に書き出す" and "iCalendar から取り込む", and the
// export of the command line "/ics <file>".
#pragma once

#include <optional>
#include <string>

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "app/reminders/anniversary_table.h"
#include "app/reminders/notice_tables.h"
#include "platform/clock.h"
#include "platform/utc_clock.h"

namespace app::ical {

void connectCalendarExchange(const main::MainSeam& mainWindow, core::Application& app,
                             const reminders::NoticeTables& notices,
                             const reminders::AnniversaryTable& anniversaries,
                             const platform::UtcClock& utcClock);

// The file named by a command line "/ics <file>" (quotes around it taken
// off); nothing for any other command line.
std::optional<std::u16string> calendarExportFile(std::u16string_view commandLine);

// Writes the whole book from today on, as the menu item does, without a
// window. Returns the exit code: 0 when every file was written.
int exportFromCommandLine(const std::u16string& appFolder, const std::u16string& file,
                          const platform::Clock& clock, const platform::UtcClock& utcClock);

}  // namespace app::ical
