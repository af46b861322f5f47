// Connects the notices to the main window: the reading of the notice lists
// at start-up, the notices box's text for every date the calendar shows, and
// the notice editor "お知らせ日付の設定と編集" (Shift+F4), after which the panes
// and the notices box are brought up to date.
#pragma once

#include <string>

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "app/reminders/notice_tables.h"

namespace app::reminders {

void connectNotices(const main::MainSeam& mainWindow, core::Application& app,
                    NoticeTables& notices);

// The text of the notices box for a date: the notices due on it, while
// notices are switched on.
std::u16string noticesBoxText(const core::Application& app, const NoticeTables& notices,
                              const base::Date& date);

}  // namespace app::reminders
