#include "app/program.h"

#include "app/core/application.h"
#include "app/core/main_form.h"
#include "app/core/speech.h"
#include "app/reminders/notice_menu.h"
#include "app/tools/tool_menu.h"
#include "platform/clock.h"
#include "platform/single_instance.h"
#include "platform/speech_engine.h"

namespace app {

int runProgram(ui::Host& host, const std::u16string& commandLine) {
  const std::u16string appFolder = core::findAppFolder();
  const auto instance = platform::SingleInstance::acquire(appFolder);
  if (!instance) return 0;  // another copy runs: end at once, without a message
  core::Speech speech(platform::createSpeechEngine());
  platform::SystemClock clock;
  core::Application application(appFolder, clock, speech);
  core::MainForm form(host, application, commandLine == u"/p");
  tools::connectTools(form, application);
  reminders::NoticeTables notices(application.appFolder);
  reminders::connectNotices(form, application, notices);
  host.runMain(form);
  return 0;
}

}  // namespace app
