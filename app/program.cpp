/*
 * Carries the program from start to exit in one function. A command line asking for calendar
 * export is served at once and ends there; otherwise the shared services, the main form and the
 * features' menu connections are built in turn, and the host then runs the main window. The
 * objects are locals handed on by reference, so the order of declaration is also the order of
 * dependence, and they last until the window has ended.
 */
#include "app/program.h"

#include "app/accounts/account_menu.h"
#include "app/core/application.h"
#include "app/core/failure_log.h"
#include "app/main/main_form.h"
#include "app/main/menu_commands.h"
#include "app/core/speech.h"
#include "app/core/speech_setting.h"
#include "app/main/timed_start.h"
#include "app/ical/calendar_exchange_menu.h"
#include "app/lore/lore_menu.h"
#include "app/netsync/mail_menu.h"
#include "app/netsync/time_sync_menu.h"
#include "app/reminders/anniversary_menu.h"
#include "app/reminders/notice_menu.h"
#include "app/reminders/reminder_menu.h"
#include "app/tools/tool_menu.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"
#include "platform/utc_clock.h"

namespace app {

int runProgram(ui::Host& host, const std::u16string& commandLine) {
  const std::u16string appFolder = core::findAppFolder();
  // Comes before the single-copy check, so an export also works while the window is open in
  // another process.
  if (const auto icsFile = ical::calendarExportFile(commandLine)) {
    return ical::exportFromCommandLine(appFolder, *icsFile, platform::SystemClock(),
                                       platform::SystemUtcClock());
  }
  // Held until the function returns, which keeps a second copy from the same folder out for the
  // whole run.
  const auto instance = platform::SingleInstance::acquire(appFolder);
  if (!instance) return 0;  // another copy runs: end at once, without a message
  core::Speech speech(platform::systemSpeechRoutes(),
                      core::readSpeechSetting(core::withTrailingSeparator(appFolder) +
                                              std::u16string(core::kSpeechSettingFile)));
  platform::SystemClock clock;
  platform::SystemUtcClock utcClock;
  core::Application application(appFolder, clock, speech);
  core::FailureLog failureLog(application, host);
  // Declared before the form and the connections, so it covers them as well as the main loop.
  ui::ScopedFailureReporter reportFailures(host, failureLog);
  reminders::AnniversaryTable anniversaries(application.defaultHolderFolder());
  lore::LoreLibraries loreLibraries;  // bound at their first call, kept for the run
  main::MainFeatures features;        // filled by the connections below, before the window runs
  main::MainForm form(host, application, features, commandLine == u"/p");
  main::connectTimedStart(form, features, application);
  main::connectSettingsMenu(form, application);
  const main::MainSeam mainWindow = form.seam(features);  // what the features see of the window
  tools::connectTools(mainWindow, application);
  lore::connectLore(mainWindow, application, loreLibraries);
  const auto player = platform::createSoundPlayer();
  const platform::SystemSteadyClock steadyClock;
  // Uses three timers that belong to the form, so it must be built after the form and is destroyed
  // before it.
  reminders::SoundReminders soundReminders(application, *player, steadyClock, form.alarmTimer,
                                           form.chimeTimer, form.countdownTimer);
  reminders::connectReminders(mainWindow, application, soundReminders);
  netsync::connectTimeSync(mainWindow, application, utcClock);
  main::connectTaskMenu(form, application);  // after the time-sync window: F6 falls back to it
  netsync::connectMail(mainWindow, application);
  accounts::connectAccountBook(mainWindow, application);
  reminders::connectAnniversaries(mainWindow, application, anniversaries);
  reminders::NoticeTables notices(application.appFolder);
  reminders::connectNotices(mainWindow, application, notices);
  // Gets the same notice and anniversary tables as the connections above, so both must exist by
  // now.
  ical::connectCalendarExchange(mainWindow, application, notices, anniversaries, utcClock);
  // Returns when the main window has ended; menu items have to be connected before this call.
  host.runMain(form);
  return 0;
}

}  // namespace app
