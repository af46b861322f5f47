/*
 * Turns a model control into a native child window. The control's kind and options choose a window
 * class and styles, its common state (visible, enabled, tab stop) is added, and the window is
 * created with its font. Items, selection, check state and date are not set here;
 * mirrorInitialState brings them over afterwards.
 */
#include "ui/win32/control_factory.h"

#include <commctrl.h>

#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

// Room below a combo box for its dropped-down list.
constexpr int kDropDownListHeight = 160;

struct WindowKind {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle = 0;
};

// Options read only here, such as multiLine, multiSelect, dropDownList and isDefault, are fixed
// once the window exists.
WindowKind windowKindFor(const Control& control) {
  switch (control.kind()) {
    case Control::Kind::TextBox: {
      const auto& box = static_cast<const TextBox&>(control);
      DWORD style = ES_AUTOHSCROLL | (box.readOnly() ? ES_READONLY : 0);
      if (box.multiLine) {
        // ES_WANTRETURN lets Enter start a new line where dialog key handling would press the
        // default button. Scroll bars are considered for multi-line boxes only.
        style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
        if (box.scrollBars) style |= WS_VSCROLL | WS_HSCROLL;
      }
      return {WC_EDITW, style, WS_EX_CLIENTEDGE};
    }
    case Control::Kind::ListBox: {
      const auto& list = static_cast<const ListBox&>(control);
      // LBS_NOTIFY is needed for the LBN_SELCHANGE that commandFromControl waits for.
      // LBS_NOINTEGRALHEIGHT keeps the model's height, which Windows would otherwise trim to whole
      // items.
      const DWORD style =
          LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | (list.multiSelect ? LBS_EXTENDEDSEL : 0);
      return {WC_LISTBOXW, style, WS_EX_CLIENTEDGE};
    }
    case Control::Kind::ComboBox: {
      const auto& combo = static_cast<const ComboBox&>(control);
      const DWORD style =
          WS_VSCROLL | (combo.dropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN | CBS_AUTOHSCROLL);
      return {WC_COMBOBOXW, style};
    }
    case Control::Kind::CheckBox:
      return {WC_BUTTONW, BS_AUTOCHECKBOX};
    case Control::Kind::Button: {
      const auto& button = static_cast<const Button&>(control);
      return {WC_BUTTONW, static_cast<DWORD>(button.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    }
    case Control::Kind::Label:
      return {WC_STATICW, SS_LEFT};
    case Control::Kind::MonthCalendar:
      return {MONTHCAL_CLASSW, 0};
  }
  return {WC_STATICW, SS_LEFT};
}

// Lists take their text from their items, a calendar has none.
bool createdWithText(Control::Kind kind) {
  return kind != Control::Kind::ListBox && kind != Control::Kind::ComboBox &&
         kind != Control::Kind::MonthCalendar;
}

}  // namespace

RECT nativeRect(const Control& control) {
  const Rect& b = control.bounds();
  const int extra = control.kind() == Control::Kind::ComboBox ? kDropDownListHeight : 0;
  // A combo box with bounds (268, 12, 240, 24) gives right 508 and bottom 12 + 24 + 160 = 196; any
  // other kind would end at 36.
  return {b.x, b.y, b.x + b.width, b.y + b.height + extra};
}

Win32Status createControlWindow(HWND parent, Control& control, int index, HFONT font,
                                NativeControl& out) {
  const WindowKind kind = windowKindFor(control);
  DWORD style = WS_CHILD | kind.style;
  if (control.visible()) style |= WS_VISIBLE;
  if (!control.enabled()) style |= WS_DISABLED;
  // A label never becomes a tab stop, whatever its tabStop says.
  if (control.tabStop && control.kind() != Control::Kind::Label) style |= WS_TABSTOP;
  const RECT rect = nativeRect(control);
  const std::u16string text = createdWithText(control.kind()) ? control.text() : std::u16string();
  const int id = kFirstControlId + index;

  HWND window = CreateWindowExW(kind.exStyle, kind.className, wide(text), style, rect.left,
                                rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) return Win32Status::lastError("CreateWindowExW(control)");
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  // No length limit beyond memory, as the model has none: a long memo must
  // not stop taking keys at the edit's default 32767 characters.
  if (control.kind() == Control::Kind::TextBox) SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
  if (control.kind() == Control::Kind::ComboBox) SendMessageW(window, CB_LIMITTEXT, 0, 0);

  // `out` is filled only after the window was created, so a failure leaves it as it was.
  out.control = &control;
  out.window = window;
  out.focusWindow = window;
  if (control.kind() == Control::Kind::ComboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // Without a separate inner window the focus stays with the combo box itself.
    if (GetComboBoxInfo(window, &info) && info.hwndItem != nullptr && info.hwndItem != window) {
      out.focusWindow = info.hwndItem;  // a drop-down combo types into its edit
    }
  }
  return {};
}

}  // namespace ui::win32
