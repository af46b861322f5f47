// A look inside the program under test, for what cannot be read from outside
// its process: under Wine a menu belongs to its process alone, a month
// calendar hands out its date only through a pointer, and only the program's
// own thread knows whether input is still waiting in its queue.
//
// The driver puts a question into shared memory named after its own process
// id, hooks the program's window thread with the probe library
// (e2e_probe.dll), and sends the window the probe message with that id; the
// hook, now running inside the program, answers in the same shared memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace e2e::probe {

inline std::wstring sharedMemoryName(DWORD driverProcessId) {
  return L"Local\\dayleaf-e2e-probe-" + std::to_wstring(driverProcessId);
}
inline constexpr wchar_t kMessageName[] = L"dayleaf-e2e-probe";
inline constexpr char kHookName[] = "probeHook";

inline constexpr int kMaxCaptions = 8;
inline constexpr int kMaxCaptionLength = 128;

enum class Question : int32_t { kMenuCommand, kCalendarDate, kInputWaiting };

// Laid out the same in the driver and in the program (both 64-bit or both 32-bit).
struct Exchange {
  Question question;
  // kMenuCommand: the captions from the menu bar down to the item.
  int32_t captionCount;
  wchar_t captions[kMaxCaptions][kMaxCaptionLength];
  // kCalendarDate: the month calendar control.
  uint64_t calendar;

  bool answered;
  bool found;  // kInputWaiting: keys, mouse input or posted messages wait in the queue
  uint32_t commandId;
  SYSTEMTIME date;
};

}  // namespace e2e::probe
