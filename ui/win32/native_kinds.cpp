// The native class of each kind of control. A new kind: its own
// native_<kind>.cpp and one line in each list below.
#include "ui/win32/native_control.h"

namespace ui::win32 {

// These factories are declared here and not in a header, so a parameter type that no longer
// matches the definition in its native_<kind>.cpp shows up only when linking.
std::unique_ptr<NativeControl> makeNativeTextBox(TextBox& box, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeListBox(ListBox& list, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeComboBox(ComboBox& combo, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeCheckBox(CheckBox& check, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeButton(Button& button, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeLabel(Label& label, FormWindow& form);
std::unique_ptr<NativeControl> makeNativeMonthCalendar(MonthCalendar& calendar, FormWindow& form);

// The casts trust kind(): a control that reports a kind other than its real class gives undefined
// behaviour. The object returned has no window yet; create() makes it.
std::unique_ptr<NativeControl> makeNativeControl(Control& control, FormWindow& form) {
  switch (control.kind()) {
    case Control::Kind::TextBox:
      return makeNativeTextBox(static_cast<TextBox&>(control), form);
    case Control::Kind::ListBox:
      return makeNativeListBox(static_cast<ListBox&>(control), form);
    case Control::Kind::ComboBox:
      return makeNativeComboBox(static_cast<ComboBox&>(control), form);
    case Control::Kind::CheckBox:
      return makeNativeCheckBox(static_cast<CheckBox&>(control), form);
    case Control::Kind::Button:
      return makeNativeButton(static_cast<Button&>(control), form);
    case Control::Kind::Label:
      return makeNativeLabel(static_cast<Label&>(control), form);
    case Control::Kind::MonthCalendar:
      return makeNativeMonthCalendar(static_cast<MonthCalendar&>(control), form);
  }
  // Reached only when kind() holds a value without a case above. The switch has no default, so a
  // compiler that checks enum switches can point out a kind that was forgotten.
  return nullptr;
}

}  // namespace ui::win32
