/*
 * Binds the entries of the settings menu to their actions. The window entries build their form on
 * the stack and run it modally, so the form lives only as long as the click handler. The handlers
 * keep references to the main form, its host and the application, so these must outlive the menu's
 * last click.
 */
#include <memory>

#include "app/main/exit_programs_form.h"
#include "app/core/file_stamp.h"
#include "app/main/menu_commands.h"
#include "app/main/note_deletion.h"
#include "app/main/options_form.h"
#include "app/main/reading_wait_form.h"
#include "app/main/start_hour_form.h"
#include "base/files.h"

namespace app::main {

void connectSettingsMenu(MainForm& form, core::Application& app) {
  ui::Host& host = form.host();
  MainMenu& menu = form.menu;
  menu.environmentSettings.onClick = [&host, &app, &form] {
    OptionsForm settings(host, app, form);
    settings.showModal();
  };
  menu.startTimeSetting.onClick = [&host, &app] {
    StartHourForm settings(host, app);
    settings.showModal();
  };
  menu.readingTimeSetting.onClick = [&host, &app] {
    ReadingWaitForm settings(host, app);
    settings.showModal();
  };
  menu.exitProgramSetting.onClick = [&host, &app] {
    ExitProgramsForm settings(host, app);
    settings.showModal();
  };
  // Both deletion handlers hold a copy of this pointer, which keeps the object alive after this
  // function has returned.
  auto deletion = std::make_shared<NoteDeletion>(host, app, form, form);
  menu.deleteSchedule.onClick = [deletion] { deletion->deleteFocusedNote(); };
  menu.deleteDatedSchedules.onClick = [deletion] { deletion->deleteDailyNotesByDate(); };
  // The next timed start then reads as the first one of the day.
  menu.deleteDummyFiles.onClick = [&host, &app] {
    const std::u16string stamp = app.appFile(core::kStampFileName);
    // Without a stamp there is nothing to delete, and the click ends in silence.
    if (!base::fileExists(stamp)) return;
    if (base::removeFile(stamp)) {
      app.speech.speak(u"ダミーファイルを削除しました");
    } else {
      host.messageBox(stamp + u"を削除できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                      u"エラー");
    }
  };
}

}  // namespace app::main
