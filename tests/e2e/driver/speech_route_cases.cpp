// Every way dayleaf speaks, each heard through its double: the screen
// reader's object, UI Automation notifications while a screen reader runs
// without that object, a SAPI voice while none runs, and "読み上げ方法" in
// 環境設定 switching the route while the program runs.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cases.h"
#include "check.h"
#include "dates.h"
#include "dayleaf.h"
#include "files.h"
#include "speech_log.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::year_month_day;

// Wine's DLL overrides for dayleaf.exe alone while the object lives, kept
// where every program Wine starts reads them: the registry of the prefix.
class DllOverrides {
 public:
  explicit DllOverrides(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> dlls) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return;
    }
    for (const auto& [dll, order] : dlls) {
      const auto bytes = static_cast<DWORD>((wcslen(order) + 1) * sizeof(wchar_t));
      RegSetValueExW(key, dll, 0, REG_SZ, reinterpret_cast<const BYTE*>(order), bytes);
    }
    RegCloseKey(key);
  }
  ~DllOverrides() { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
  DllOverrides(const DllOverrides&) = delete;
  DllOverrides& operator=(const DllOverrides&) = delete;

 private:
  static constexpr wchar_t kKey[] = L"Software\\Wine\\AppDefaults\\dayleaf.exe\\DllOverrides";
};

// No speech object (its server disabled) and our UI Automation double.
DllOverrides withoutTheSpeechObject() {
  return DllOverrides{{L"vbpctk_voice", L""}, {L"uiautomationcore", L"native"}};
}

// The system's "a screen reader is running" flag, as a screen reader sets
// it, for as long as the object lives; off again afterwards.
class ScreenReaderFlag {
 public:
  ScreenReaderFlag() { set(TRUE); }
  ~ScreenReaderFlag() { set(FALSE); }
  ScreenReaderFlag(const ScreenReaderFlag&) = delete;
  ScreenReaderFlag& operator=(const ScreenReaderFlag&) = delete;

 private:
  static void set(BOOL on) {
    SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
  }
};

bool screenReaderFlagOn() {
  BOOL on = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) != FALSE && on != FALSE;
}

// The log line just before the last reading that starts with `start`, or
// "" when there is no such reading.
std::string lineBeforeReading(const std::string& start) {
  const std::vector<std::string> log = speechLog();
  for (size_t i = log.size(); i-- > 1;) {
    if (log[i].starts_with("Go: " + start)) return log[i - 1];
  }
  return "";
}

bool logHas(const std::string& line) {
  const auto log = speechLog();
  return std::ranges::find(log, line) != log.end();
}

// Right in the calendar: the new date is read through the route, the log
// line before it being `announcedBy` (how that route was called).
void calendarMoveIsHeardThrough(const fs::path& folder, const std::string& announcedBy) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  const year_month_day tomorrow = dayleaf::moveCalendarToTomorrow(main);
  const std::string reading = dateReading(tomorrow);
  expect(waitUntil([&] { return lineBeforeReading(reading) == announcedBy; }),
         "the new date is read through " + announcedBy + ": " + reading +
             " (before it: " + lineBeforeReading(reading) + ")");
  dayleaf::closeByMenu(main, dayleaf);
}

void speechThroughTheScreenReaderObject(const fs::path& folder) {
  calendarMoveIsHeardThrough(folder, "Cancel");
  expect(!logHas("WaitUntilDone"), "no SAPI voice speaks as well");
}

void speechThroughUiAutomation(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  const ScreenReaderFlag screenReader;
  require(screenReaderFlagOn(), "the screen-reader flag is on");
  // Kind "other", processing "most recent", raised from the main window.
  calendarMoveIsHeardThrough(folder, "UiaRaiseNotificationEvent 4 3 vizad");
  expect(!logHas("WaitUntilDone"), "UI Automation is not waited for");
}

void speechThroughSapi(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  require(!screenReaderFlagOn(), "the screen-reader flag is off");
  // SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, then waited for.
  calendarMoveIsHeardThrough(folder, "Speak 19");
  expect(logHas("WaitUntilDone"), "Speak waits until the voice is done");
  expect(!logHas("UiaRaiseNotificationEvent 4 3 vizad"), "no notifications as well");
}

// 環境設定's index of "読み上げ方法"'s list.
constexpr int kSpeechList = 21;

void speechRouteSwitchedInTheOptionsWindow(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  main.press(withShift(VK_F9));
  auto options = ProgramWindow::waitFor(dayleaf, L"環境設定");
  require(options.has_value(), "Shift+F9 opens 環境設定");
  for (int i = 0; i < 30 && options->focusedControl() != kSpeechList; ++i) options->press({VK_TAB});
  require(options->focusedControl() == kSpeechList, "Tab reaches 読み上げ方法");
  expect(wasSaid("読み上げ方法\\n自動"), "the list says its label and 自動");
  for (int i = 0; i < 3; ++i) options->press({VK_DOWN});  // 自動 -> SAPI 5
  expect(wasSaid("SAPI 5"), "the choice is read");
  options->press({VK_RETURN});  // 設定

  expect(
      waitUntil([] { return lineBeforeReading("読み上げ方法をSAPI 5にしました") == "Speak 19"; }),
      "the new route, the SAPI voice, confirms the change");
  expect(readFile(folder / L"yomiage.dat") == "SAPI 5\r\n", "yomiage.dat holds the choice");
  dayleaf::closeByMenu(main, dayleaf);

  clearSpeechLog();  // the next start speaks through the stored choice
  calendarMoveIsHeardThrough(folder, "Speak 19");
}

constexpr Case kCases[] = {
    {"speech_through_the_screen_reader_object", speechThroughTheScreenReaderObject},
    {"speech_through_ui_automation", speechThroughUiAutomation},
    {"speech_through_sapi", speechThroughSapi},
    {"speech_route_switched_in_the_options_window", speechRouteSwitchedInTheOptionsWindow},
};

}  // namespace

std::span<const Case> speechRouteCases() {
  return kCases;
}

}  // namespace e2e
