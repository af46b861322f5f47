// Connects the sound reminders to the main window: the settings window on
// "アラームとタイマー設定" (alarmSettings, Shift+F5) and the chime's start at the
// end of an ordinary start-up. Reads their settings files at once.
#pragma once

#include "app/core/application.h"
#include "app/main/main_seam.h"
#include "app/reminders/sound_reminders.h"

namespace app::reminders {

void connectReminders(const main::MainSeam& mainWindow, core::Application& app,
                      SoundReminders& reminders);

}  // namespace app::reminders
