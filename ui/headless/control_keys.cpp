/*
 * Carries out a key or typed text on a control's own state, choosing the behaviour by the
 * control's kind. Key edits of a text box, other than undo itself, go through edit(), which keeps
 * the one undo step in the caller's EditState, next to the clipboard. A combo box handles the keys
 * that open and close its list, then hands the rest to the list box code.
 */
#include "ui/headless/control_keys.h"

#include <algorithm>

#include "ui/calendar_keys.h"

namespace ui::headless {
namespace {

void edit(TextBox& box, const std::u16string& replacement, EditState& state) {
  std::u16string before = box.text();
  box.replaceSelection(replacement);
  if (box.text() == before) return;  // refused by a full box: the undo stays as it was
  state.undoControl = &box;
  state.undoText = std::move(before);
}

void textBoxKey(TextBox& box, const KeyChord& chord, EditState& state) {
  const int k = chord.keyCode;
  const size_t start = box.selStart();
  const size_t length = box.selLength();
  const size_t size = box.text().size();
  // Select all and copy come before the read-only test because they change no text and must work
  // in a read-only box too.
  if (chord.ctrl && k == key::letter('A')) return box.setSelection(0, size);
  if (chord.ctrl && k == key::letter('C')) {
    if (length > 0) state.clipboard = box.selectedText();
    return;
  }
  if (box.readOnly()) {
    if (k == key::kLeft && start > 0) box.setSelection(start - 1);
    if (k == key::kRight) box.setSelection(start + 1);
    return;
  }
  if (chord.ctrl && k == key::letter('X')) {
    if (length > 0) {
      state.clipboard = box.selectedText();
      edit(box, u"", state);
    }
  } else if (chord.ctrl && k == key::letter('V')) {
    edit(box, state.clipboard, state);
  } else if (chord.ctrl && k == key::letter('Z')) {
    // Undo swaps the two texts, so a second Ctrl+Z redoes: with "ab" stored and "abc" shown, the
    // first gives "ab" and stores "abc". A box other than the last one edited ignores the key.
    if (state.undoControl == &box) {
      const std::u16string previous = state.undoText;
      state.undoText = box.text();
      box.setText(previous);
    }
  } else if (k == key::kReturn && box.multiLine) {
    edit(box, u"\r\n", state);
  } else if (k == key::kBack) {
    // With nothing selected, the character to delete is selected first. At the start of the text
    // the edit then changes nothing and the undo stays.
    if (length == 0 && start > 0) box.setSelection(start - 1, 1);
    edit(box, u"", state);
  } else if (k == key::kDelete) {
    if (length == 0 && start < size) box.setSelection(start, 1);
    edit(box, u"", state);
  } else if (k == key::kLeft) {
    box.setSelection(start > 0 ? start - 1 : 0);
  } else if (k == key::kRight) {
    box.setSelection(start + 1);
  } else if (k == key::kHome) {
    // In "ab\r\ncd" with the caret at 5, the search from 4 finds the line feed at 3 and gives 4.
    // On the first line rfind returns npos, and npos + 1 wraps to 0, the start of the text.
    box.setSelection(chord.ctrl ? 0 : box.text().rfind(u'\n', start == 0 ? 0 : start - 1) + 1);
  } else if (k == key::kEnd) {
    const size_t end = box.text().find(u'\r', start);
    box.setSelection(chord.ctrl || end == std::u16string::npos ? size : end);
  }
}

void listKey(ListBox& list, const KeyChord& chord) {
  const int n = static_cast<int>(list.count());
  if (n == 0 || chord.alt) return;
  const int i = list.selectedIndex();
  // Rounded up, as the last column may be part full: 10 items in 3 columns give 4 rows. Left and
  // Right move by this, so Right takes 5 to 9, while 6 stays because 10 is past the end.
  const int rows = (n + std::max(list.columns, 1) - 1) / std::max(list.columns, 1);
  switch (chord.keyCode) {
    case key::kUp:
      return list.setSelectedIndex(std::max(0, i - 1));
    case key::kDown:
      return list.setSelectedIndex(std::min(n - 1, i + 1));
    case key::kHome:
      return list.setSelectedIndex(0);
    case key::kEnd:
      return list.setSelectedIndex(n - 1);
    case key::kLeft:
      if (list.columns > 1 && i - rows >= 0) list.setSelectedIndex(i - rows);
      return;
    case key::kRight:
      if (list.columns > 1 && i + rows < n) list.setSelectedIndex(std::max(i, 0) + rows);
      return;
    default:
      return;
  }
}

void comboBoxKey(ComboBox& combo, const KeyChord& chord) {
  const int k = chord.keyCode;
  // Alt+F4 is left out because the system uses it to close the window.
  const bool toggle =
      (k == key::function(4) && !chord.alt) || (chord.alt && (k == key::kDown || k == key::kUp));
  if (toggle) return combo.droppedDownFromHost(!combo.droppedDown());
  if (combo.droppedDown() && (k == key::kReturn || k == key::kEscape)) {
    return combo.droppedDownFromHost(false);
  }
  listKey(combo, chord);
}

void calendarKey(MonthCalendar& calendar, const KeyChord& chord) {
  const KeyEvent event{chord.keyCode, chord.shift, chord.ctrl, chord.alt, false};
  if (auto next = calendarKeyStep(calendar.date(), event)) calendar.dateChangedByUser(*next);
}

// Shift is not tested, so Shift+Space still counts.
bool isPlainSpace(const KeyChord& chord) {
  return chord.keyCode == key::kSpace && !chord.ctrl && !chord.alt;
}

}  // namespace

void controlKey(Control& control, const KeyChord& chord, EditState& state) {
  // The casts rely on kind() naming the object's real class; a mismatch would be undefined
  // behaviour.
  switch (control.kind()) {
    case Control::Kind::TextBox:
      return textBoxKey(static_cast<TextBox&>(control), chord, state);
    case Control::Kind::ListBox:
      return listKey(static_cast<ListBox&>(control), chord);
    case Control::Kind::ComboBox:
      return comboBoxKey(static_cast<ComboBox&>(control), chord);
    case Control::Kind::CheckBox: {
      auto& check = static_cast<CheckBox&>(control);
      if (isPlainSpace(chord)) check.setChecked(!check.checked());
      return;
    }
    case Control::Kind::Button:
      if (isPlainSpace(chord)) static_cast<Button&>(control).click();
      return;
    case Control::Kind::MonthCalendar:
      return calendarKey(static_cast<MonthCalendar&>(control), chord);
    case Control::Kind::Label:
      return;
  }
}

void typeInto(Control& control, const std::u16string& text, EditState& state) {
  if (auto* box = dynamic_cast<TextBox*>(&control); box != nullptr && !box->readOnly()) {
    edit(*box, text, state);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control); combo && !combo->dropDownList) {
    // The text goes at the end and leaves the undo step alone.
    combo->setText(combo->text() + text);
  }
}

}  // namespace ui::headless
