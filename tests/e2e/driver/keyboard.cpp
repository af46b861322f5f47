/*
 * Turns keys and text into lists of keyboard events and hands each list to SendInput in one call,
 * so that no other input gets in between its events. Keys go by virtual key code, with their
 * modifiers pressed around them; text goes as Unicode characters, which need no matching key on
 * the layout. Nothing is sent to a particular window, so the caller must see to the focus first.
 */
#include "keyboard.h"

#include <vector>

namespace e2e {
namespace {

// These keys share their scan codes with the number pad. The extended flag tells them apart, which
// matters for combinations such as Shift+Home.
bool isExtendedKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

INPUT keyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags =
      (up ? KEYEVENTF_KEYUP : 0) | (isExtendedKey(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// Carries one UTF-16 unit, so a character outside the basic plane takes two of these in a row.
INPUT characterInput(char16_t character, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = static_cast<WORD>(character);
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

void send(std::vector<INPUT>& inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

void sendKey(const Key& key) {
  std::vector<WORD> modifiers;
  if (key.ctrl) modifiers.push_back(VK_CONTROL);
  if (key.shift) modifiers.push_back(VK_SHIFT);
  if (key.alt) modifiers.push_back(VK_MENU);

  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(keyInput(modifier, false));
  inputs.push_back(keyInput(key.virtualKey, false));
  inputs.push_back(keyInput(key.virtualKey, true));
  // Modifiers are released in the reverse order, after the key, so none stays held for the next
  // input.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    inputs.push_back(keyInput(*it, true));
  }
  send(inputs);
}

void sendText(std::u16string_view text) {
  std::vector<INPUT> inputs;
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the CR of a CR LF, so the pair gives one Enter from its LF.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    if (text[i] == u'\r' || text[i] == u'\n') {
      inputs.push_back(keyInput(VK_RETURN, false));
      inputs.push_back(keyInput(VK_RETURN, true));
    } else {
      inputs.push_back(characterInput(text[i], false));
      inputs.push_back(characterInput(text[i], true));
    }
  }
  send(inputs);
}

}  // namespace e2e
