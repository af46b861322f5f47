#include "app/main/timed_start.h"

#include "app/core/file_stamp.h"
#include "app/core/settings_files.h"
#include "base/files.h"
#include "base/text.h"
#include "platform/file_times.h"

namespace app::main {

namespace {

int dateNumber(const base::Date& d) {
  return base::yearOf(d) * 10000 + base::monthOf(d) * 100 + base::dayOf(d);
}

// Whether this start reads today's schedule; makes the stamp file on the
// first timed start after the start hour.
bool timedStartReads(core::Application& app) {
  const std::u16string stamp = app.appFile(core::kStampFileName);
  const int hour = app.clock.now().hour;
  if (base::fileExists(stamp)) {
    // A stamp whose time cannot be read counts as one from long ago.
    const auto written = platform::fileLastWriteTime(stamp);
    const int lastRead = written ? dateNumber(written->date) : 0;
    return (hour >= app.startHour && dateNumber(app.startDate) > lastRead) ||
           app.on(core::Flag::StartOptionEveryTime);
  }
  app.startedByOption = true;
  if (hour < app.startHour) return false;
  // A stamp that cannot be made is reported when its time is set.
  (void)base::replaceFile(stamp, "");
  app.speech.resetVoice();
  return true;
}

void beginTimedStart(MainForm& form, core::Application& app) {
  if (!timedStartReads(app)) {
    form.close();
    return;
  }
  app.startedByOption = true;
  if (app.speechAvailable()) {
    // Whatever the screen reader says at logon is cut off after the wait.
    app.readWait = core::readReadWait(app.appFile(u"readtime.dat"));
    form.host().wait(app.readWait);
    app.speech.cancel();
  }
  if (!app.on(core::Flag::StartOptionEveryTime)) {
    core::changeFileStamp(app, form.host(), app.appFile(core::kStampFileName));
  }
  form.calendar.setVisible(false);
  form.calendar.setEnabled(false);
  app.speech.resetVoice();
}

// The programs of prog.dat, each line a command as the user wrote it; one
// that cannot be started is skipped.
void runExitPrograms(core::Application& app) {
  const auto lines = base::readLines(app.appFile(u"prog.dat"));
  if (!lines) return;
  for (const std::u16string& line : *lines) {
    if (base::trim(line).empty()) continue;
    (void)app.programs->start(line, platform::WindowShow::Minimized);
  }
}

// After today's notes were read: end, or go on as after a usual start.
void endTimedStart(MainForm& form, core::Application& app,
                   const std::function<void()>& usualStart) {
  if (app.on(core::Flag::ExitAfterStartOption)) {
    // A voice of our own ends with the program: today's schedule is heard
    // to its end first, unless a key stops it.
    app.speech.waitWhileBusy(form.host());
    if (app.on(core::Flag::RunProgramOnExit)) runExitPrograms(app);
    form.close();
    return;
  }
  app.startedByOption = false;
  form.calendar.setVisible(true);
  form.calendar.setEnabled(true);
  if (app.on(core::Flag::HolderSwitchByList)) {
    form.holderList.setVisible(true);
    form.holderList.setEnabled(true);
  }
  if (usualStart) usualStart();
}

}  // namespace

void connectTimedStart(MainForm& form, MainFeatures& features, core::Application& app) {
  features.timedStart = [&form, &app] { beginTimedStart(form, app); };
  features.timedStartRead = [&form, &features, &app] {
    endTimedStart(form, app, features.usualStart);
  };
}

}  // namespace app::main
