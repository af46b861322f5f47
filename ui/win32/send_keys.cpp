/*
 * Delivers a key chord by one of two routes. sendKeysToFocus() first offers it to
 * sendAsEditCommand(), which sends a message straight to a focused edit control. When that
 * declines and a window of this thread is in front, the chord becomes a series of INPUT records
 * from keyInput(), queued for the message loop to handle later.
 */
#include "ui/win32/send_keys.h"

#include <windows.h>

#include <iterator>
#include <vector>

#include "ui/win32/key_events.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {
namespace {

struct EditCommand {
  int keyCode;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

constexpr EditCommand kEditCommands[] = {
    {'Z', WM_UNDO, 0, 0},  {'X', WM_CUT, 0, 0},     {'C', WM_COPY, 0, 0},
    {'V', WM_PASTE, 0, 0}, {'A', EM_SETSEL, 0, -1},
};

// Class names compare without regard to case. A longer name is cut to 15 characters, which still
// cannot equal "Edit".
bool isEdit(HWND window) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, static_cast<int>(std::size(className)));
  return lstrcmpiW(className, L"Edit") == 0;
}

// Takes Ctrl alone with a listed key: Ctrl+C is sent as WM_COPY, while Ctrl+Shift+C or Ctrl+B
// returns false and is left to be typed.
bool sendAsEditCommand(HWND focus, const KeyChord& chord) {
  if (focus == nullptr || !chord.ctrl || chord.shift || chord.alt || !isEdit(focus)) return false;
  for (const EditCommand& command : kEditCommands) {
    if (command.keyCode == chord.keyCode) {
      SendMessageW(focus, command.message, command.wParam, command.lParam);
      return true;
    }
  }
  return false;
}

// These keys share scan codes with the numeric pad; the extended flag is what tells the two apart.
bool isExtendedKey(int keyCode) {
  switch (keyCode) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

INPUT keyInput(int keyCode, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(keyCode);
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(keyCode), MAPVK_VK_TO_VSC));
  input.ki.dwFlags =
      (down ? 0 : KEYEVENTF_KEYUP) | (isExtendedKey(keyCode) ? KEYEVENTF_EXTENDEDKEY : 0);
  input.ki.dwExtraInfo = kSentKeyMarker;
  return input;
}

// Compares threads, not processes: a foreground window made by another thread of the same program
// counts as not in front.
bool programIsInForeground() {
  const HWND foreground = GetForegroundWindow();
  return foreground != nullptr &&
         GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId();
}

}  // namespace

void sendKeysToFocus(const KeyChord& chord) {
  if (chord.empty() || sendAsEditCommand(GetFocus(), chord)) return;
  // Typed input goes to whatever window is in front: never another program's.
  if (!programIsInForeground()) return;
  std::vector<int> modifiers;
  if (chord.ctrl) modifiers.push_back(VK_CONTROL);
  if (chord.shift) modifiers.push_back(VK_SHIFT);
  if (chord.alt) modifiers.push_back(VK_MENU);
  std::vector<INPUT> inputs;
  for (int modifier : modifiers) inputs.push_back(keyInput(modifier, true));
  inputs.push_back(keyInput(chord.keyCode, true));
  inputs.push_back(keyInput(chord.keyCode, false));
  // Modifiers come up in reverse order. Ctrl+Shift+F gives Ctrl down, Shift down, F down, F up,
  // Shift up, Ctrl up, so no modifier is left held.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    inputs.push_back(keyInput(*it, false));
  }
  // One call for the whole chord keeps the user's own keystrokes from landing between its parts.
  const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  if (sent != inputs.size()) throwIfFailed(Win32Status::lastError("SendInput"));
}

}  // namespace ui::win32
