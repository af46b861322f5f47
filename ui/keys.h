// Key codes are the Windows virtual-key codes, so the model and the native
// host speak the same numbers.
#pragma once

#include <string>

namespace ui::key {

inline constexpr int kBack = 0x08, kTab = 0x09, kReturn = 0x0D, kShift = 0x10, kControl = 0x11,
                     kMenu = 0x12, kEscape = 0x1B, kSpace = 0x20, kPageUp = 0x21,
                     kPageDown = 0x22, kEnd = 0x23, kHome = 0x24, kLeft = 0x25, kUp = 0x26,
                     kRight = 0x27, kDown = 0x28, kInsert = 0x2D, kDelete = 0x2E, kDigit0 = 0x30,
                     kLetterA = 0x41, kNumpad0 = 0x60, kF1 = 0x70, kImeProcess = 229;

constexpr int digit(int n) { return kDigit0 + n; }
constexpr int numpad(int n) { return kNumpad0 + n; }
constexpr int letter(char c) { return kLetterA + (c - 'A'); }
constexpr int function(int n) { return kF1 + n - 1; }

}  // namespace ui::key

namespace ui {

// A key with its modifiers, as a menu shortcut or a key sent to a control.
struct KeyChord {
  int keyCode = 0;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool empty() const { return keyCode == 0; }
  bool operator==(const KeyChord&) const = default;
  // "Ctrl+Shift+F8", "F2", "Ctrl+P": the text shown beside a menu item.
  std::u16string text() const;
};

constexpr KeyChord ctrl(int k) { return {k, true, false, false}; }
constexpr KeyChord shift(int k) { return {k, false, true, false}; }
constexpr KeyChord plain(int k) { return {k, false, false, false}; }
constexpr KeyChord ctrlShift(int k) { return {k, true, true, false}; }
constexpr KeyChord alt(int k) { return {k, false, false, true}; }

// A key-down as a handler sees it; a handler sets `handled` to swallow it.
struct KeyEvent {
  int keyCode = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool handled = false;
  KeyChord chord() const { return {keyCode, ctrl, shift, alt}; }
};

}  // namespace ui
