// The probe library: its hook runs in the program's window thread and
// answers the driver's question (see probe.h).
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <string_view>
#include <vector>

#include "menu.h"
#include "probe.h"

namespace {

using namespace e2e::probe;

// `answered` is set after the other fields, also when nothing was found, which keeps a plain no
// apart from no answer at all.
void answer(HWND window, Exchange& exchange) {
  exchange.found = false;
  if (exchange.question == Question::kMenuCommand) {
    std::vector<std::u16string_view> captions;
    // The count comes out of shared memory, so the array's size limits the loop too: a count of 9
    // still reads captions 0 to 7.
    for (int i = 0; i < exchange.captionCount && i < kMaxCaptions; ++i) {
      captions.emplace_back(reinterpret_cast<const char16_t*>(exchange.captions[i]));
    }
    if (auto id = e2e::menuCommandId(GetMenu(window), captions)) {
      exchange.found = true;
      exchange.commandId = *id;
    }
  } else if (exchange.question == Question::kCalendarDate) {
    const auto calendar = reinterpret_cast<HWND>(static_cast<uintptr_t>(exchange.calendar));
    exchange.found =
        SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&exchange.date)) != 0;
  } else if (exchange.question == Question::kInputWaiting) {
    // The high word tells what is in the queue now. The low word tells what was added since the
    // last check and would miss input already looked at but not yet taken out.
    exchange.found = HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)) != 0;
  }
  exchange.answered = true;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    probeHook(int code, WPARAM wParam, LPARAM lParam) {
  // Registering the same name gives the same number in the driver and in the program, so both
  // agree on the message without a fixed value.
  static const UINT probeMessage = RegisterWindowMessageW(kMessageName);
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && call->message == probeMessage) {
    const auto driverProcessId = static_cast<DWORD>(call->wParam);
    HANDLE mapping =
        OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, sharedMemoryName(driverProcessId).c_str());
    if (mapping != nullptr) {
      if (void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(Exchange))) {
        answer(call->hwnd, *static_cast<Exchange*>(view));
        UnmapViewOfFile(view);
      }
      CloseHandle(mapping);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
