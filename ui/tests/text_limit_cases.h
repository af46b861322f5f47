// A text box's length limit as a user meets it, as one table of cases that
// runs against both hosts: the headless host's unit test and the Win32
// host's self-test under Wine. A case gives the box its limit, its text and
// its selection, types the keys one by one and says what the box holds
// afterwards and how many changes it reported.
#pragma once

#include <cstddef>

namespace ui::tests {

struct TextLimitCase {
  const char* what;
  size_t maxLength;
  const char16_t* before;
  size_t selStart;
  size_t selLength;
  const char16_t* typed;  // one key per character
  const char16_t* after;
  int changes;
};

inline constexpr TextLimitCase kTextLimitCases[] = {
    {"a key at the end of a full box is refused", 8, u"20250101", 8, 0, u"1", u"20250101", 0},
    {"a key at the start of a full box is refused", 8, u"20250101", 0, 0, u"1", u"20250101", 0},
    {"a key over a selection in a full box replaces it", 4, u"0101", 1, 2, u"7", u"071", 1},
    {"keys are taken until the box is full", 4, u"01", 2, 0, u"234", u"0123", 2},
    {"a box the program filled past its limit takes no key", 4, u"012345", 6, 0, u"6", u"012345",
     0},
    {"without a limit every key is taken", 0, u"20250101", 8, 0, u"1", u"202501011", 1},
};

}  // namespace ui::tests
