/*
 * Carries what the user did in a native control over to its model object. The control's kind
 * decides which notification codes count, and others are ignored. The new value is read back from
 * the window, except for a calendar, whose notification brings the date along.
 */
#include "ui/win32/control_events.h"

#include <commctrl.h>

#include "ui/win32/control_mirror.h"
#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

void selectionFromNative(const NativeControl& native) {
  auto& list = static_cast<ListBox&>(*native.control);
  const int index = nativeListIndex(native);
  if (index != list.selectedIndex()) list.setSelectedIndex(index);
}

}  // namespace

void commandFromControl(const NativeControl& native, WORD code) {
  Control& control = *native.control;
  switch (control.kind()) {
    case Control::Kind::TextBox:
      if (code == EN_CHANGE) control.textChangedByUser(windowText(native.window));
      return;
    case Control::Kind::ListBox:
      if (code == LBN_SELCHANGE) selectionFromNative(native);
      return;
    case Control::Kind::ComboBox:
      if (code == CBN_SELCHANGE) selectionFromNative(native);
      if (code == CBN_EDITCHANGE) control.textChangedByUser(windowText(native.window));
      return;
    case Control::Kind::CheckBox:
      if (code == BN_CLICKED) {
        // The automatic check box has already switched itself when the click arrives, so its state
        // is read, not flipped.
        const bool checked = SendMessageW(native.window, BM_GETCHECK, 0, 0) == BST_CHECKED;
        static_cast<CheckBox&>(control).setChecked(checked);
      }
      return;
    case Control::Kind::Button:
      if (code == BN_CLICKED) static_cast<Button&>(control).click();
      return;
    default:
      return;
  }
}

void notifyFromControl(const NativeControl& native, const NMHDR& header) {
  if (native.control->kind() != Control::Kind::MonthCalendar) return;
  if (header.code != MCN_SELCHANGE && header.code != MCN_SELECT) return;
  // Valid only after the code check above: for these two codes the header is the first member of
  // an NMSELCHANGE.
  const auto& change = reinterpret_cast<const NMSELCHANGE&>(header);
  static_cast<MonthCalendar&>(*native.control).dateChangedByUser(fromSystemTime(change.stSelStart));
}

}  // namespace ui::win32
