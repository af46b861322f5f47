#include "ui/win32/key_events.h"

namespace ui::win32 {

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
