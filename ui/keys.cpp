/*
 * Builds a chord's menu text: modifiers in the fixed order Ctrl, Shift, Alt, then the key, or "?"
 * for a key without a name here, an empty chord included.
 */
#include "ui/keys.h"

namespace ui {

std::u16string KeyChord::text() const {
  std::u16string s;
  if (ctrl) s += u"Ctrl+";
  if (shift) s += u"Shift+";
  if (alt) s += u"Alt+";
  if (keyCode >= key::kF1 && keyCode < key::kF1 + 24) {
    s += u"F";
    const int n = keyCode - key::kF1 + 1;
    // F12 gives '1' here and '2' below; F5 skips this line.
    if (n >= 10) s += static_cast<char16_t>(u'0' + n / 10);
    s += static_cast<char16_t>(u'0' + n % 10);
  } else if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) {
    s += static_cast<char16_t>(keyCode);
  } else if (keyCode == key::kDelete) {
    s += u"Del";
  } else if (keyCode == key::kInsert) {
    s += u"Ins";
  } else {
    s += u"?";
  }
  return s;
}

}  // namespace ui
