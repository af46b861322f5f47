// Every way dayleaf speaks, each heard through its double: the screen
// reader's object, UI Automation notifications while a screen reader runs
// without that object, a SAPI voice while none runs, and "読み上げ方法" in
// 環境設定 switching the route while the program runs. The UI Automation and
// SAPI doubles read as a reader does, in real time: what one action says is
// heard to its end on every route, and the window works while a voice reads.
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
  // SPF_ASYNC | SPF_IS_NOT_XML after a purge, never waited for.
  calendarMoveIsHeardThrough(folder, "Speak 17");
  expect(!logHas("WaitUntilDone"), "nothing waits with the window stopped");
  expect(!logHas("UiaRaiseNotificationEvent 4 3 vizad"), "no notifications as well");
}

// Lets the reader doubles read what they were given to its end.
void letTheReaderFinish() {
  Sleep(6000);
}

// The reader doubles of the programs started while it lives take
// `startMs` for each text before its characters: the steps of one action
// fall well within it even on a slow machine.
class SlowReader {
 public:
  explicit SlowReader(const wchar_t* startMs) {
    SetEnvironmentVariableW(L"E2E_READING_START_MS", startMs);
  }
  ~SlowReader() { SetEnvironmentVariableW(L"E2E_READING_START_MS", nullptr); }
  SlowReader(const SlowReader&) = delete;
  SlowReader& operator=(const SlowReader&) = delete;
};

// The first focus of the daily pane after a date move says "予定表の編集"
// and then all the notes, in one action: the reader hears both.
void dailyFocusHeardThroughUia(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  const ScreenReaderFlag screenReader;
  dayleaf::writeOptions(folder, {2});  // the pane's text is not read with its name
  writeFile(folder / L"yorozu" / dailyNoteName(daysAfter(today(), 1)), "\xEF\xBB\xBF会議\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  dayleaf::moveCalendarToTomorrow(main);
  main.press({VK_TAB});
  require(waitUntil([] { return wasSaid("予定表の編集"); }), "Tab says 予定表の編集");
  const std::string notes = "会議\\n";
  require(waitUntil([&] {
            const auto said = spokenTexts();
            return !said.empty() && said.back().starts_with(notes);
          }),
          "and then the notes");
  letTheReaderFinish();
  dayleaf::closeByMenu(main, dayleaf);
  expect(wasHeard("予定表の編集"), "予定表の編集 is heard, not cut off by the notes");
  const auto heard = heardTexts();
  expect(std::ranges::any_of(heard, [&](const std::string& s) { return s.starts_with(notes); }),
         "the notes are heard");
}

// The timed start says 今日の予定 and then today's notes; the program ends
// only when they have been heard.
void timedStartIsHeardComplete(const fs::path& folder) {
  writeFile(folder / L"time.dat", "00\r\n");
  writeFile(folder / L"readtime.dat", "1\r\n");
  writeFile(folder / L"yorozu" / dailyNoteName(today()), "\xEF\xBB\xBF歯医者 10時\r\n");
  Process dayleaf = dayleaf::start(folder, L"/p");
  require(dayleaf.waitForExit(), "dayleaf /p ends by itself after reading");
  expect(wasHeard("今日の予定"), "今日の予定 is heard");
  const auto heard = heardTexts();
  expect(
      std::ranges::any_of(heard, [](const std::string& s) { return s.starts_with("歯医者 10時"); }),
      "today's note is heard to its end");
  expect(unansweredTexts().empty(), "the window answers while the voice reads");
}

void timedStartHeardThroughUia(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  const ScreenReaderFlag screenReader;
  timedStartIsHeardComplete(folder);
}

void timedStartHeardThroughSapi(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  require(!screenReaderFlagOn(), "the screen-reader flag is off");
  timedStartIsHeardComplete(folder);
}

// A long reading does not stop the window: the next key is handled at
// once and cuts the reading off, as a screen reader's voice is cut off.
void sapiVoiceNeverStopsTheWindow(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  require(!screenReaderFlagOn(), "the screen-reader flag is off");
  const std::string longNote(100, 'a');  // five seconds of reading and more
  writeFile(folder / L"yorozu" / dailyNoteName(daysAfter(today(), 1)), longNote + "\r\n");
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  const auto tomorrow = dayleaf::moveCalendarToTomorrow(main);
  require(waitUntil([&] { return lineBeforeReading(dateReading(tomorrow)) == "Speak 17"; }),
          "tomorrow's long reading begins");
  const ULONGLONG pressed = GetTickCount64();
  main.press({VK_RIGHT});
  const auto dayAfter = daysAfter(tomorrow, 1);
  expect(waitUntil([&] { return lineBeforeReading(dateReading(dayAfter)) == "Speak 17"; }),
         "the next key is handled: the day after is read");
  expect(GetTickCount64() - pressed < 3000, "without waiting for the long reading to end");
  const auto cut = [&] {
    const auto log = speechLog();
    return std::ranges::any_of(log, [&](const std::string& line) {
      return line.starts_with("Cut: " + dateReading(tomorrow));
    });
  };
  expect(cut(), "the long reading is cut off");
  expect(unansweredTexts().empty(), "the window answers while the voice reads");
  dayleaf::closeByMenu(main, dayleaf);
}

// A stored way of speaking that this computer lacks gives way to 自動, which
// says so; the program is not silent.
void storedRouteFallsBack(const fs::path& folder) {
  const DllOverrides overrides{{L"vbpctk_voice", L""}, {L"uiautomationcore", L""}};
  require(!screenReaderFlagOn(), "the screen-reader flag is off");
  writeFile(folder / L"yomiage.dat", shiftJis(u"UI Automation\r\n"));
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  expect(waitUntil([] {
           return lineBeforeReading(
                      "UI Automationはこのコンピュータでは使えないため、自動で読み上げます") ==
                  "Speak 17";
         }),
         "the SAPI voice of 自動 says why");
  const auto tomorrow = dayleaf::moveCalendarToTomorrow(main);
  expect(waitUntil([&] { return lineBeforeReading(dateReading(tomorrow)) == "Speak 17"; }),
         "and goes on speaking");
  dayleaf::closeByMenu(main, dayleaf);
  expect(readFile(folder / L"yomiage.dat") == "UI Automation\r\n", "the choice is kept");
}

// 環境設定's index of "読み上げ方法"'s list.
constexpr int kSpeechList = 21;

// 環境設定 opened by Shift+F9, its focus on "読み上げ方法".
ProgramWindow openSpeechList(ProgramWindow& main, const Process& dayleaf) {
  main.press(withShift(VK_F9));
  auto options = ProgramWindow::waitFor(dayleaf, L"環境設定");
  require(options.has_value(), "Shift+F9 opens 環境設定");
  for (int i = 0; i < 30 && options->focusedControl() != kSpeechList; ++i) options->press({VK_TAB});
  require(options->focusedControl() == kSpeechList, "Tab reaches 読み上げ方法");
  return *options;
}

// Chooses the `downs`th way of speaking below 自動 in 環境設定 and sets it.
void chooseSpeechRoute(ProgramWindow& main, const Process& dayleaf, int downs) {
  ProgramWindow options = openSpeechList(main, dayleaf);
  options.press({VK_HOME});
  for (int i = 0; i < downs; ++i) options.press({VK_DOWN});
  options.press({VK_RETURN});  // 設定
}

void speechRouteSwitchedInTheOptionsWindow(const fs::path& folder) {
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  std::optional<ProgramWindow> options = openSpeechList(main, dayleaf);
  expect(wasSaid("読み上げ方法\\n自動"), "the list says its label and 自動");
  for (int i = 0; i < 3; ++i) options->press({VK_DOWN});  // 自動 -> SAPI 5
  expect(wasSaid("SAPI 5"), "the choice is read");
  options->press({VK_RETURN});  // 設定

  expect(
      waitUntil([] { return lineBeforeReading("読み上げ方法をSAPI 5にしました") == "Speak 17"; }),
      "the new route, the SAPI voice, confirms the change");
  expect(readFile(folder / L"yomiage.dat") == "SAPI 5\r\n", "yomiage.dat holds the choice");
  dayleaf::closeByMenu(main, dayleaf);

  clearSpeechLog();  // the next start speaks through the stored choice
  calendarMoveIsHeardThrough(folder, "Speak 17");
}

// The confirmation of a new way of speaking is heard to its end before the
// main window's focus reading that follows it; leaving UI Automation for
// another way keeps its library loaded for the run.
void routeChangeHeardThroughUia(const fs::path& folder) {
  const DllOverrides overrides = withoutTheSpeechObject();
  const SlowReader slowReader(L"4000");  // the options window closing takes its time
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  chooseSpeechRoute(main, dayleaf, 2);  // UI Automation
  const std::string confirmation = "読み上げ方法をUI Automationにしました";
  require(waitUntil([&] { return lineBeforeReading(confirmation).starts_with("UiaRaise"); }),
          "UI Automation confirms the change");
  require(waitUntil([&] { return spokenTexts().back() != confirmation; }),
          "the main window reads its focus after it");
  letTheReaderFinish();
  chooseSpeechRoute(main, dayleaf, 3);  // SAPI 5
  expect(
      waitUntil([] { return lineBeforeReading("読み上げ方法をSAPI 5にしました") == "Speak 17"; }),
      "the SAPI voice confirms the next change");
  expect(!logHas("Unloaded while running"), "UIAutomationCore.dll stays loaded");
  dayleaf::closeByMenu(main, dayleaf);
  expect(wasHeard(confirmation), "the confirmation is heard, not cut off by the focus reading");
}

// A PCTKUSR.DLL left beside the program and in the current folder is never
// loaded: the screen reader's own comes from the system's folder.
void plantedUserLibraryIsNeverLoaded(const fs::path& folder) {
  const fs::path planted = PLANTED_PCTKUSR;
  const fs::path places[] = {folder / L"PCTKUSR.dll", folder.parent_path() / L"PCTKUSR.dll"};
  for (const fs::path& place : places) {
    fs::copy_file(planted, place, fs::copy_options::overwrite_existing);
  }
  struct Cleanup {
    const fs::path& current;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove(current, ignored);
    }
  } cleanup{places[1]};
  Process dayleaf = dayleaf::start(folder);
  ProgramWindow main = dayleaf::mainWindow(dayleaf);
  require(waitUntil([] { return !spokenTexts().empty(); }), "dayleaf reads today first");
  main.press({VK_TAB});  // the daily pane resets the screen reader's voice
  expect(waitUntil([] { return logHas("PCTKVRESET"); }), "the system's PCTKUSR.DLL is called");
  expect(!logHas("PCTKVRESET of a planted library"), "the planted one is not");
  dayleaf::closeByMenu(main, dayleaf);
}

constexpr Case kCases[] = {
    {"speech_through_the_screen_reader_object", speechThroughTheScreenReaderObject},
    {"speech_through_ui_automation", speechThroughUiAutomation},
    {"speech_through_sapi", speechThroughSapi},
    {"speech_route_switched_in_the_options_window", speechRouteSwitchedInTheOptionsWindow},
    {"speech_route_change_heard_complete_through_ui_automation", routeChangeHeardThroughUia},
    {"first_daily_pane_focus_heard_complete_through_ui_automation", dailyFocusHeardThroughUia},
    {"timed_start_heard_complete_through_ui_automation", timedStartHeardThroughUia},
    {"timed_start_heard_complete_through_sapi", timedStartHeardThroughSapi},
    {"sapi_voice_never_stops_the_window", sapiVoiceNeverStopsTheWindow},
    {"unavailable_stored_route_falls_back_to_automatic", storedRouteFallsBack},
    {"planted_user_library_is_never_loaded", plantedUserLibraryIsNeverLoaded},
};

}  // namespace

std::span<const Case> speechRouteCases() {
  return kCases;
}

}  // namespace e2e
