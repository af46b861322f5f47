/*
 * Writes model values into the native controls and reads native list selections and dates back.
 * mirrorInitialState runs once a window has been created, mirrorProperty when a single property is
 * to be brought over. Most writers first compare the window with the model and leave it alone when
 * they agree, which spares the caret and avoids needless notifications. Items come before the
 * selection, because an index means nothing until its item exists.
 */
#include "ui/win32/control_mirror.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/win32/control_factory.h"
#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

bool isCombo(const Control& control) {
  return control.kind() == Control::Kind::ComboBox;
}

// Both the list box and the combo box speak the same messages under two names.
struct ListMessages {
  UINT reset, add, setCurrent, getCurrent;
};
ListMessages listMessages(const Control& control) {
  if (isCombo(control)) return {CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL};
  return {LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL};
}

void mirrorText(const NativeControl& native) {
  const Control& control = *native.control;
  switch (control.kind()) {
    case Control::Kind::ListBox:
    case Control::Kind::MonthCalendar:
      return;
    case Control::Kind::ComboBox:
      // A drop-down list shows its selected item only.
      if (static_cast<const ComboBox&>(control).dropDownList) return;
      break;
    default:
      break;
  }
  // Text the user typed is already in the window when the model passes it back; writing it again
  // would disturb the caret.
  if (windowText(native.window) == control.text()) return;
  if (control.kind() != Control::Kind::TextBox) {
    SetWindowTextW(native.window, wide(control.text()));
    return;
  }
  // Setting an edit's text moves its caret to the start; the model keeps it
  // where it was (within the new text).
  DWORD start = 0, end = 0;
  SendMessageW(native.window, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  SetWindowTextW(native.window, wide(control.text()));
  const auto size = static_cast<DWORD>(control.text().size());
  // Both ends are cut to the new length: a caret at 5 lands at 3 when the new text has 3
  // characters.
  SendMessageW(native.window, EM_SETSEL, std::min(start, size), std::min(end, size));
}

void mirrorTextSelection(const NativeControl& native) {
  // Read while the host's selection refresh is held off: these are the
  // model's own values.
  auto& box = static_cast<TextBox&>(*native.control);
  const size_t start = box.selStart();
  // EM_SETSEL takes an end position, not a length: start 2 and length 3 select from 2 to 5.
  const size_t end = start + box.selLength();
  SendMessageW(native.window, EM_SETSEL, start, static_cast<LPARAM>(end));
  SendMessageW(native.window, EM_SCROLLCARET, 0, 0);
}

void mirrorListSelection(const NativeControl& native) {
  // Serves combo boxes too, whose model class is also a ListBox.
  const auto& list = static_cast<const ListBox&>(*native.control);
  const int wanted = list.selectedIndex();
  if (nativeListIndex(native) == wanted) return;
  if (list.kind() == Control::Kind::ListBox && list.multiSelect) {
    // LB_SETCURSEL does not work on a multiple-selection list. Index -1 here means every item, so
    // all are deselected before the wanted one is selected.
    SendMessageW(native.window, LB_SETSEL, FALSE, -1);
    if (wanted >= 0) {
      SendMessageW(native.window, LB_SETSEL, TRUE, wanted);
      // The caret follows, because nativeListIndex looks at the caret item first.
      SendMessageW(native.window, LB_SETCARETINDEX, static_cast<WPARAM>(wanted), FALSE);
    }
    return;
  }
  // A wanted index of -1 clears the selection. The message then returns an error value although it
  // worked, so the result is not checked.
  SendMessageW(native.window, listMessages(list).setCurrent, static_cast<WPARAM>(wanted), 0);
  // No selection empties a drop-down combo's edit; the model keeps its text.
  if (wanted < 0 && isCombo(list)) mirrorText(native);
}

void mirrorItems(const NativeControl& native) {
  const auto& list = static_cast<const ListBox&>(*native.control);
  const ListMessages m = listMessages(list);
  // Drawing is held off while the list is refilled, to avoid flicker. It must be turned on again
  // below, and the window invalidated, or the new items would not show.
  SendMessageW(native.window, WM_SETREDRAW, FALSE, 0);
  SendMessageW(native.window, m.reset, 0, 0);
  for (const std::u16string& item : list.items()) {
    SendMessageW(native.window, m.add, 0, reinterpret_cast<LPARAM>(wide(item)));
  }
  SendMessageW(native.window, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(native.window, nullptr, TRUE);
  // The reset dropped the native selection and emptied a combo's edit, so both are restored from
  // the model, the selection first.
  mirrorListSelection(native);
  if (isCombo(list)) mirrorText(native);
}

void mirrorChecked(const NativeControl& native) {
  const bool checked = static_cast<const CheckBox&>(*native.control).checked();
  const bool shown = SendMessageW(native.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (checked != shown) {
    SendMessageW(native.window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void mirrorDate(const NativeControl& native) {
  const base::Date& date = static_cast<const MonthCalendar&>(*native.control).date();
  // A date that cannot be read counts as different, so the model's date is written.
  if (nativeDate(native.window) == date) return;
  SYSTEMTIME time = toSystemTime(date);
  SendMessageW(native.window, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time));
}

void mirrorSelection(const NativeControl& native) {
  switch (native.control->kind()) {
    case Control::Kind::TextBox:
      return mirrorTextSelection(native);
    case Control::Kind::ListBox:
    case Control::Kind::ComboBox:
      return mirrorListSelection(native);
    default:
      return;
  }
}

}  // namespace

// A property that does not fit the control's kind is ignored, so a caller need not check the kind
// first.
void mirrorProperty(const NativeControl& native, Property property) {
  const Control& control = *native.control;
  switch (property) {
    case Property::Text:
      return mirrorText(native);
    case Property::Visible:
      // SW_SHOWNA shows the window without activating it.
      ShowWindow(native.window, control.visible() ? SW_SHOWNA : SW_HIDE);
      return;
    case Property::Enabled:
      EnableWindow(native.window, control.enabled() ? TRUE : FALSE);
      return;
    case Property::ReadOnly:
      if (control.kind() == Control::Kind::TextBox) {
        const bool readOnly = static_cast<const TextBox&>(control).readOnly();
        SendMessageW(native.window, EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
      }
      return;
    case Property::Items:
      if (control.kind() == Control::Kind::ListBox || isCombo(control)) mirrorItems(native);
      return;
    case Property::Selection:
      return mirrorSelection(native);
    case Property::Checked:
      if (control.kind() == Control::Kind::CheckBox) mirrorChecked(native);
      return;
    case Property::Date:
      if (control.kind() == Control::Kind::MonthCalendar) mirrorDate(native);
      return;
    case Property::Bounds: {
      // Goes through nativeRect so that a combo box keeps the room for its list when it is moved.
      const RECT r = nativeRect(control);
      MoveWindow(native.window, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
      return;
    }
  }
}

// Brings over only what createControlWindow could not pass at creation. Text, visibility, the
// enabled state and read-only are already in the window, so labels and buttons need nothing more.
void mirrorInitialState(const NativeControl& native) {
  switch (native.control->kind()) {
    case Control::Kind::ListBox:
    case Control::Kind::ComboBox:
      return mirrorItems(native);
    case Control::Kind::CheckBox:
      return mirrorChecked(native);
    case Control::Kind::MonthCalendar:
      return mirrorDate(native);
    case Control::Kind::TextBox:
      return mirrorTextSelection(native);
    default:
      return;
  }
}

int nativeListIndex(const NativeControl& native) {
  const Control& control = *native.control;
  const bool multi =
      control.kind() == Control::Kind::ListBox && static_cast<const ListBox&>(control).multiSelect;
  if (!multi) {
    // With nothing selected the message returns -1, which is also the model's value for no
    // selection.
    return static_cast<int>(SendMessageW(native.window, listMessages(control).getCurrent, 0, 0));
  }
  const LRESULT caret = SendMessageW(native.window, LB_GETCARETINDEX, 0, 0);
  // The caret item wins if it is selected, otherwise the first selected one. With items 1 and 4
  // selected and the caret on 4 the answer is 4; once 4 is deselected under the caret, it is 1.
  if (caret >= 0 && SendMessageW(native.window, LB_GETSEL, static_cast<WPARAM>(caret), 0) > 0) {
    return static_cast<int>(caret);
  }
  int first = -1;
  // Asks for one index at most, so the result is 1 when something is selected and `first` holds
  // the lowest index.
  const LRESULT found =
      SendMessageW(native.window, LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&first));
  return found == 1 ? first : -1;
}

std::optional<base::Date> nativeDate(HWND calendar) {
  SYSTEMTIME time{};
  if (!SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&time))) {
    return std::nullopt;
  }
  return fromSystemTime(time);
}

base::Date fromSystemTime(const SYSTEMTIME& time) {
  return base::makeDate(time.wYear, time.wMonth, time.wDay);
}

SYSTEMTIME toSystemTime(const base::Date& date) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(base::yearOf(date));
  time.wMonth = static_cast<WORD>(base::monthOf(date));
  time.wDay = static_cast<WORD>(base::dayOf(date));
  // weekdayNumber counts from 1 for Sunday, SYSTEMTIME from 0: Tuesday, 31 July 2001 is 3 and
  // becomes 2.
  time.wDayOfWeek = static_cast<WORD>(base::weekdayNumber(date) - 1);  // 0 = Sunday
  return time;
}

}  // namespace ui::win32
