#include "ui/win32/key_routing.h"

#include <commctrl.h>

#include <vector>

#include "ui/win32/calendar_keys.h"
#include "ui/win32/callback_boundary.h"
#include "ui/win32/control_mirror.h"
#include "ui/win32/form_window.h"

namespace ui::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// The characters TranslateMessage already queued for the key being handled.
// They are taken out before the form sees the key, because a handler may run
// a nested message loop (a modal form) that would deliver them before the
// key's fate is known. They go back only when the key was not swallowed.
class QueuedChars {
 public:
  explicit QueuedChars(HWND window) : window_(window) {
    take(WM_CHAR, WM_DEADCHAR);
    take(WM_SYSCHAR, WM_SYSDEADCHAR);
  }
  void putBack() const {
    for (const MSG& m : chars_) PostMessageW(window_, m.message, m.wParam, m.lParam);
  }

 private:
  void take(UINT first, UINT last) {
    MSG m;
    while (PeekMessageW(&m, window_, first, last, PM_REMOVE | PM_NOYIELD)) chars_.push_back(m);
  }
  HWND window_;
  std::vector<MSG> chars_;
};

LRESULT keyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                const NativeControl& native) {
  const bool sent = isSentKey();  // before any peek replaces the message's extra info
  QueuedChars chars(window);
  const KeyEvent event = keyEventFor(wParam);
  if (native.form->keyDown(native.control, event, sent)) return 0;
  chars.putBack();
  if (!IsWindow(window)) return 0;
  if (native.control->kind() != Control::Kind::MonthCalendar) {
    return DefSubclassProc(window, message, wParam, lParam);
  }
  const std::optional<base::Date> before = nativeDate(window);
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  if (IsWindow(window)) completeCalendarKey(native, event, before);
  return result;
}

LRESULT CALLBACK controlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
  const auto& native = *reinterpret_cast<const NativeControl*>(data);
  return callbackBoundary(
      [&]() -> LRESULT {
        switch (message) {
          case WM_KEYDOWN:
          case WM_SYSKEYDOWN:
            return keyDown(window, message, wParam, lParam, native);
          case WM_SETFOCUS: {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            // A drop-down combo passes the focus on to its edit: announce it once, there.
            if (window == native.focusWindow) native.form->gotFocus(*native.control);
            return result;
          }
          case WM_NCDESTROY:
            RemoveWindowSubclass(window, controlProc, kSubclassId);
            break;
          default:
            break;
        }
        return DefSubclassProc(window, message, wParam, lParam);
      },
      [&] { return DefSubclassProc(window, message, wParam, lParam); });
}

}  // namespace

Win32Status routeKeysToForm(NativeControl& native) {
  const auto data = reinterpret_cast<DWORD_PTR>(&native);
  if (!SetWindowSubclass(native.window, controlProc, kSubclassId, data)) {
    return Win32Status::lastError("SetWindowSubclass");
  }
  if (native.focusWindow != native.window &&
      !SetWindowSubclass(native.focusWindow, controlProc, kSubclassId, data)) {
    return Win32Status::lastError("SetWindowSubclass(edit)");
  }
  return {};
}

KeyEvent keyEventFor(WPARAM virtualKey) {
  KeyEvent event;
  event.keyCode = static_cast<int>(virtualKey);
  event.shift = GetKeyState(VK_SHIFT) < 0;
  event.ctrl = GetKeyState(VK_CONTROL) < 0;
  event.alt = GetKeyState(VK_MENU) < 0;
  return event;
}

bool isSentKey() {
  // A key sent from another thread has no extra info of its own.
  return !InSendMessage() && static_cast<ULONG_PTR>(GetMessageExtraInfo()) == kSentKeyMarker;
}

}  // namespace ui::win32
