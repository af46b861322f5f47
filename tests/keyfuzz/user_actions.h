// What a key session does, read from the fuzzer's bytes: two bytes an action
// (its kind, then its argument), after one byte of option flags. Answers and
// inputs wait in the sequence for the next question or input box; a question
// that finds none gets the answer of a user who closes it (No where it offers
// No).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/host.h"
#include "ui/keys.h"

namespace keyfuzz {

enum class Act : uint8_t {
  Key,         // a key or chord from kKeys
  TypeWord,    // a new watched word
  TypeText,    // a short text from kTexts (dates, amounts, names)
  Menu,        // the arg-th visible, enabled item of the active window's menus
  OpenWindow,  // a main-menu item that opens a window, from the session's table
  Answer,      // the answer to the next question
  Input,       // the text of the next input box or the file of the next file box
  Focus,       // a click on the arg-th control that can take the focus
  Wait,        // time passes (timers tick: the automatic save, reminders)
  CloseBox,    // a click on the active child window's close box
};

struct UserAction {
  Act act = Act::Key;
  uint8_t arg = 0;
  bool operator==(const UserAction&) const = default;
};

struct SessionScript {
  std::vector<int> optionsOn;  // option flags by number
  std::vector<UserAction> actions;
};

// The actions of one session: more would only make each run slower (the
// bytes after them are not read).
inline constexpr size_t kMostActions = 200;

SessionScript decodeSession(const uint8_t* data, size_t size);

// The tables the arguments choose from (by arg modulo their size).
extern const std::vector<ui::KeyChord> kKeys;
extern const std::vector<std::u16string> kTexts;
extern const std::vector<std::optional<std::u16string>> kInputs;
extern const std::vector<int> kWaitsMs;
// The option flags the first byte switches on, one a bit.
extern const std::vector<int> kOptionBits;

// "Key Ctrl+X", "Answer 1" ...: for the report of a broken rule.
std::string describe(const UserAction& action);

}  // namespace keyfuzz
