// The sound reminders' settings window: Shift+F5 opens it, the alarm, the
// half-hour chime and a one-minute countdown are set by keyboard alone, and
// "設定" stores them in alarm.dat and sound.dat.
#include <windows.h>

#include <string>
#include <string_view>

#include "cases.h"
#include "check.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The settings window's controls by their index in the form.
enum AlarmControl : int {
  // The order must follow the form: a value is added to kFirstControlId to give the control's id,
  // so kAlarmCheck is 1000 and kMinutes 1012. A control put in between shifts the ids of those
  // after it.
  kAlarmCheck,
  kHourLabel,
  kHourList,
  kMinuteLabel,
  kMinuteList,
  kAlarmFileLabel,
  kAlarmFile,
  kChimeCheck,
  kChimeFileLabel,
  kChimeFile,
  kTimerCheck,
  kMinutesLabel,
  kMinutes,
  kTimerFileLabel,
  kTimerFile,
  kSet,
  kCancel,
};

void pressTimes(ProgramWindow& window, const Key& key, int times) {
  for (int i = 0; i < times; ++i) window.press(key);
}

// The steps depend on each other: Space switches a check box on, which shows its fields, and the
// next Tab must then land in the first of them. Both files are read once the window has closed.
void remindersAreSetByKeyboard(const fs::path& folder) {
  // The variable shares the namespace's name. Before `::` the compiler looks for namespaces and
  // types, not variables, so dayleaf::mainWindow and dayleaf::closeByMenu still reach the
  // namespace.
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");

  main.press(withShift(VK_F5));
  std::optional<ProgramWindow> settings =
      ProgramWindow::waitFor(dayleaf, L"アラームとタイマー設定");
  require(settings.has_value(), "Shift+F5 opens the window \"アラームとタイマー設定\"");
  // A window can be visible before its focus is set, and the Space sent below needs the focus on
  // the check box.
  require(waitUntil([&] { return settings->focusedControl() == kAlarmCheck; }),
          "the alarm's check box has the focus");
  expect(!settings->isVisible(kHourList) && !settings->isVisible(kMinutes),
         "with nothing switched on the lists and boxes are hidden");

  // Tab to the next control, which must be `control`.
  auto tabTo = [&](int control, std::string_view what) {
    settings->press({VK_TAB});
    require(waitUntil([&] { return settings->focusedControl() == control; }), what);
  };
  settings->press({VK_SPACE});
  tabTo(kHourList, "ticking the alarm shows its lists: Tab goes to the hour list");
  expect(waitUntil([] { return wasSaid("アラームの時間の選択\\n"); }),
         "the hour list says アラームの時間の選択");
  // Home selects the first line, so the steps count from there whatever was selected before: seven
  // down here and five in the minute list give the 07:05:00 expected in sound.dat.
  settings->press({VK_HOME});
  pressTimes(*settings, {VK_DOWN}, 7);  // 7時
  tabTo(kMinuteList, "Tab goes to the minute list");
  settings->press({VK_HOME});
  pressTimes(*settings, {VK_DOWN}, 5);  // 5分
  tabTo(kAlarmFile, "Tab goes to the alarm's file box");
  settings->type(u"C:\\音\\alarm.wav");

  tabTo(kChimeCheck, "Tab goes to the chime's check box");
  settings->press({VK_SPACE});
  tabTo(kChimeFile, "ticking the chime shows its file box");
  settings->type(u"C:\\My Sounds\\鐘.mid");

  tabTo(kTimerCheck, "Tab goes to the timer's check box");
  settings->press({VK_SPACE});
  tabTo(kMinutes, "ticking the timer shows its minutes box");
  expect(waitUntil([] { return wasSaid("タイマーの時間を分単位で入れて下さい\\n"); }),
         "the minutes box says タイマーの時間を分単位で入れて下さい");
  settings->type(u"1");
  tabTo(kTimerFile, "Tab goes to the timer's file box");
  settings->type(u"C:\\My Sounds\\timer.wav");
  expect(settings->text(kTimerFile) == u"C:\\My Sounds\\timer.wav", "the timer's file is typed");

  settings->press({VK_RETURN});
  require(waitUntil([&] { return !settings->exists(); }), "Enter sets and closes the window");
  // The length 6 is needed because the bytes hold zeros: without it the string would end after the
  // first \x01. They are three 16-bit values of 1, low byte first.
  expect(readFile(folder / L"alarm.dat") == std::string("\x01\x00\x01\x00\x01\x00", 6),
         "alarm.dat holds three switches on");
  // Shift_JIS with CR LF: 音, 鐘.
  expect(readFile(folder / L"sound.dat") == std::string("C:\\\x89\xB9\\alarm.wav\r\n"
                                                        "C:\\My Sounds\\\x8F\xE0.mid\r\n"
                                                        "C:\\My Sounds\\timer.wav\r\n"
                                                        "07:05:00\r\n"
                                                        "1\r\n"),
         "sound.dat holds the three files, the alarm time and the minutes");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"reminders_are_set_by_keyboard", remindersAreSetByKeyboard},
};

}  // namespace

std::span<const Case> reminderCases() {
  return kCases;
}

}  // namespace e2e
