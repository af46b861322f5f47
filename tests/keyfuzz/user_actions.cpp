/*
 * Turns raw bytes into a session script and puts its actions into words for a report. The first
 * byte sets option flags, and each following pair gives an action kind and an argument. Arguments
 * stay undecoded in the script and are reduced by table size when an entry is picked, so every
 * byte value is valid and equal bytes give equal scripts.
 */
#include "tests/keyfuzz/user_actions.h"

#include "base/text.h"

namespace keyfuzz {

using namespace ui;
using namespace ui::key;

// Order and length both matter: adding, removing or moving an entry changes which key an argument
// means, so the seeds kept in the tests would replay different sessions.
const std::vector<KeyChord> kKeys = {
    plain(kTab),        shift(kTab),      plain(kUp),        plain(kDown),
    plain(kLeft),       plain(kRight),    plain(kPageUp),    plain(kPageDown),
    plain(kHome),       plain(kEnd),      ctrl(kHome),       ctrl(kEnd),
    shift(kRight),      shift(kEnd),      shift(kDown),      plain(kReturn),
    plain(kEscape),     plain(kSpace),    plain(kDelete),    plain(kBack),
    ctrl(letter('A')),  ctrl(letter('C')), ctrl(letter('X')), ctrl(letter('V')),
    ctrl(letter('Z')),  plain(function(2)), plain(function(3)), alt(kDown),
    plain(letter('Y')), plain(letter('N')), plain(digit(1)),  ctrl(kRight),
    ctrl(kLeft),        shift(kHome),     ctrl(kReturn),     plain(function(4)),
};

const std::vector<std::u16string> kTexts = {
    u"1", u"12", u"2001/8/1", u"100", u"電車", u"仕事", u"a", u" ", u"\r\n", u"tuesday",
};

const std::vector<std::optional<std::u16string>> kInputs = {
    std::nullopt, u"1", u"2001/8/1", u"新規", u"仕事", u"", u"3", u"2001",
};

const std::vector<int> kWaitsMs = {1000, 30000, 61000, 600000};

// AskSaveOnCalendarMove, HolderSwitchByList, AskSaveOnExit, AutoSave,
// NoticesEnabled, AnniversariesEnabled, UseExternalEditor,
// ReturnToCalendarAfterSave.
const std::vector<int> kOptionBits = {9, 10, 8, 15, 7, 11, 3, 14};

namespace {

// Repeated entries act as weights: 4 of the 16 slots are Key, while Wait has one. Kind byte 23
// gives 23 % 16 = 7, a Menu action.
constexpr Act kActsByByte[] = {
    Act::Key,    Act::Key,    Act::Key,    Act::Key,   Act::TypeWord, Act::TypeWord,
    Act::TypeText, Act::Menu, Act::Menu,   Act::OpenWindow, Act::Answer, Act::Answer,
    Act::Input,  Act::Focus,  Act::Wait,   Act::CloseBox,
};

// The table must not be empty, since its size is the divisor. With the 4 waits, argument 6 picks
// index 2, 61000 ms.
template <typename T>
const T& pick(const std::vector<T>& table, uint8_t arg) {
  return table[arg % table.size()];
}

std::string keyName(const KeyChord& chord) {
  static const std::vector<std::pair<int, const char*>> kNames = {
      {kTab, "Tab"},   {kUp, "Up"},     {kDown, "Down"},       {kLeft, "Left"},
      {kRight, "Right"}, {kPageUp, "PageUp"}, {kPageDown, "PageDown"}, {kHome, "Home"},
      {kEnd, "End"},   {kReturn, "Enter"}, {kEscape, "Esc"},    {kSpace, "Space"},
      {kDelete, "Delete"}, {kBack, "Backspace"}};
  std::string out = std::string(chord.ctrl ? "Ctrl+" : "") + (chord.shift ? "Shift+" : "") +
                    (chord.alt ? "Alt+" : "");
  for (const auto& [code, name] : kNames) {
    if (code == chord.keyCode) return out + name;
  }
  // Letters, digits and function keys are named by the chord's own text, taken without modifiers
  // because out already holds them.
  return out + base::toUtf8(plain(chord.keyCode).text());
}

}  // namespace

SessionScript decodeSession(const uint8_t* data, size_t size) {
  SessionScript script;
  script.optionsOn.push_back(6);  // speak on focus, as the program starts by default
  if (size == 0) return script;
  // Bit i switches on kOptionBits[i]: a first byte of 5 has bits 0 and 2 set and adds options 9
  // and 8. A ninth entry could never be switched on.
  for (size_t bit = 0; bit < kOptionBits.size(); ++bit) {
    if ((data[0] >> bit) & 1) script.optionsOn.push_back(kOptionBits[bit]);
  }
  // Only whole pairs are read: 6 bytes give two actions and the last byte is ignored.
  for (size_t i = 1; i + 1 < size && script.actions.size() < kMostActions; i += 2) {
    script.actions.push_back({kActsByByte[data[i] % std::size(kActsByByte)], data[i + 1]});
  }
  return script;
}

std::string describe(const UserAction& a) {
  const std::string arg = std::to_string(a.arg);
  switch (a.act) {
    case Act::Key:
      return "Key " + keyName(pick(kKeys, a.arg));
    case Act::TypeWord:
      return "TypeWord";
    case Act::TypeText:
      return "TypeText \"" + base::toUtf8(pick(kTexts, a.arg)) + "\"";
    case Act::Menu:
      return "Menu " + arg;
    case Act::OpenWindow:
      return "OpenWindow " + arg;
    case Act::Answer:
      return "Answer " + arg;
    case Act::Input:
      return "Input " + arg;
    case Act::Focus:
      return "Focus " + arg;
    case Act::Wait:
      return "Wait " + std::to_string(pick(kWaitsMs, a.arg)) + " ms";
    case Act::CloseBox:
      return "CloseBox";
  }
  return "?";
}

}  // namespace keyfuzz
