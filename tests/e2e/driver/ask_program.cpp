/*
 * Puts questions to a window of another process by running code in that window's own thread. One
 * round writes an Exchange into named shared memory, hooks the thread with a procedure from
 * e2e_probe.dll, sends a registered message to trigger it and copies the answer out. The menu and
 * calendar questions repeat such rounds until an answer comes or the window is gone, and then fail
 * the case if there is none. The question about waiting input makes a single round, and no answer
 * is a valid result.
 */
#include "ask_program.h"

#include <string>

#include "check.h"
#include "probe.h"
#include "wait.h"

namespace e2e {
namespace {

using probe::Exchange;

// e2e_probe.dll lies beside the driver.
HMODULE probeLibrary() {
  // The static makes the load happen once. The path is the driver's own with the file name
  // replaced: C:\t\driver.exe gives C:\t\e2e_probe.dll.
  static HMODULE library = [] {
    wchar_t driver[MAX_PATH];
    GetModuleFileNameW(nullptr, driver, MAX_PATH);
    std::wstring path = driver;
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"e2e_probe.dll";
    return LoadLibraryW(path.c_str());
  }();
  require(library != nullptr, "e2e_probe.dll loads");
  return library;
}

// Nothing when the window does not answer (it is gone, or its thread hangs).
std::optional<Exchange> tryAsk(HWND window, const Exchange& question) {
  // A window that is gone has no thread, and thread 0 would hook every thread.
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  if (thread == 0) return std::nullopt;
  const auto hook = reinterpret_cast<HOOKPROC>(
      reinterpret_cast<void*>(GetProcAddress(probeLibrary(), probe::kHookName)));
  // The name contains the driver's process id, and the same id travels as the message's wParam, so
  // the receiving side can build the same name.
  HANDLE mapping =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Exchange),
                         probe::sharedMemoryName(GetCurrentProcessId()).c_str());
  require(mapping != nullptr && hook != nullptr, "the probe can be set up");
  auto* shared =
      static_cast<Exchange*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Exchange)));
  std::optional<Exchange> answer;
  if (shared != nullptr) {
    *shared = question;
    // Cleared after the copy and before the message, so a true value afterwards can only mean that
    // this round was answered.
    shared->answered = false;
    HHOOK hooked = SetWindowsHookExW(WH_CALLWNDPROC, hook, probeLibrary(), thread);
    if (hooked != nullptr) {
      DWORD_PTR ignored = 0;
      // The result of the call is not used: after a timeout or a hung window, answered is simply
      // still false.
      SendMessageTimeoutW(window, RegisterWindowMessageW(probe::kMessageName),
                          GetCurrentProcessId(), 0, SMTO_ABORTIFHUNG, 5000, &ignored);
      UnhookWindowsHookEx(hooked);
      // The answer is copied while the view is still mapped; shared is invalid after the unmapping
      // below.
      if (shared->answered) answer = *shared;
    }
    UnmapViewOfFile(shared);
  }
  CloseHandle(mapping);
  return answer;
}

// A program still starting (or speaking) has not looked at its messages for
// a while, and Wine then takes it for hung: ask again until it answers.
Exchange ask(HWND window, const Exchange& question) {
  std::optional<Exchange> answer;
  waitUntil([&] {
    answer = tryAsk(window, question);
    return answer.has_value() || !IsWindow(window);
  });
  require(answer.has_value(), "the probe answers from inside the program");
  return *answer;
}

}  // namespace

std::optional<UINT> askMenuCommand(HWND window, std::span<const std::u16string_view> captions) {
  Exchange question{};
  question.question = probe::Question::kMenuCommand;
  for (std::u16string_view caption : captions) {
    // The strict comparison leaves at least one zero from the initialised Exchange after the
    // caption, which matters because copy writes no terminator.
    require(
        question.captionCount < probe::kMaxCaptions && caption.size() < probe::kMaxCaptionLength,
        "the menu path fits the probe");
    caption.copy(reinterpret_cast<char16_t*>(question.captions[question.captionCount++]),
                 caption.size());
  }
  const Exchange answer = ask(window, question);
  if (!answer.found) return std::nullopt;
  return answer.commandId;
}

std::optional<SYSTEMTIME> askCalendarDate(HWND window, HWND calendar) {
  Exchange question{};
  question.question = probe::Question::kCalendarDate;
  question.calendar = reinterpret_cast<uintptr_t>(calendar);
  const Exchange answer = ask(window, question);
  if (!answer.found) return std::nullopt;
  return answer.date;
}

std::optional<bool> askInputWaiting(HWND window) {
  Exchange question{};
  question.question = probe::Question::kInputWaiting;
  // found carries the yes or no here, so a false answer differs from an empty result.
  const std::optional<Exchange> answer = tryAsk(window, question);
  if (!answer) return std::nullopt;
  return answer->found;
}

}  // namespace e2e
