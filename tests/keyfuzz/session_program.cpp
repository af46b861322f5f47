/*
 * Builds the program a session drives, with its clock, speech and main form. The calls that would
 * reach other programs are replaced before any menu is connected. The tool, account, anniversary
 * and notice windows then attach through one seam taken from the finished form.
 */
#include "tests/keyfuzz/session_program.h"

#include "app/accounts/account_menu.h"
#include "app/main/menu_commands.h"
#include "app/reminders/anniversary_menu.h"
#include "app/reminders/notice_menu.h"
#include "app/tools/tool_menu.h"
#include "bench/quiet_speech.h"

namespace keyfuzz {

// Members are built in the order the header declares them, so features, though not listed here, is
// already constructed when form receives it.
SessionProgram::SessionProgram(ui::Host& host, const std::u16string& appFolder,
                               platform::LocalTime now)
    : clock(now),
      speech(bench::quietSpeech()),
      app(appFolder, clock, speech),
      anniversaries(app.defaultHolderFolder()),
      notices(app.appFolder),
      form(host, app, features) {
  app.programs = std::make_unique<app::core::testing::FakePrograms>();
  app.openInEditor = [](const std::u16string&) { return false; };
  app.openDocument = [](const std::u16string&, const std::u16string&) { return false; };
  app.startFolderCopy = [](const platform::FolderCopy&, platform::WindowShow) {
    return std::unique_ptr<platform::RunningProgram>();
  };
  app::main::connectSettingsMenu(form, app);
  const app::main::MainSeam mainWindow = form.seam(features);
  app::tools::connectTools(mainWindow, app);
  app::accounts::connectAccountBook(mainWindow, app);
  app::reminders::connectAnniversaries(mainWindow, app, anniversaries);
  app::reminders::connectNotices(mainWindow, app, notices);
}

}  // namespace keyfuzz
