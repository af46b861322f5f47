// Keys and text sent through the system's input queue (SendInput), as a user
// types them: they reach whatever window has the keyboard focus, accelerators
// and modifier state included, in the order they were sent.
#pragma once

#include <windows.h>

#include <string_view>

namespace e2e {

struct Key {
  WORD virtualKey;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

constexpr Key withShift(WORD virtualKey) {
  return {virtualKey, true, false, false};
}
constexpr Key withCtrl(WORD virtualKey) {
  return {virtualKey, false, true, false};
}
constexpr Key withAlt(WORD virtualKey) {
  return {virtualKey, false, false, true};
}

void sendKey(const Key& key);

// Each character as typed text; a line break ("\n", or "\r\n") as the Enter key.
void sendText(std::u16string_view text);

}  // namespace e2e
