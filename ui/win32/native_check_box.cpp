// A check box as a system automatic check box.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "ui/win32/native_control.h"

namespace ui::win32 {
namespace {

class NativeCheckBox final : public NativeControl {
 public:
  NativeCheckBox(CheckBox& check, FormWindow& form) : NativeControl(check, form), check_(check) {}

  void command(WORD code) override {
    // An automatic check box has already toggled itself when BN_CLICKED arrives, so the new state
    // is read from the window and given to the model.
    if (code == BN_CLICKED) check_.setChecked(shownChecked());
  }

 private:
  CreateArgs createArgs() const override { return {WC_BUTTONW, BS_AUTOCHECKBOX}; }
  // A new check box starts unchecked; this brings in a model that is already checked.
  void created() override { mirrorChecked(); }

  void mirrorOwn(Property property) override {
    if (property == Property::Checked) mirrorChecked();
    // This override replaces the base version, so the caption has to be handled here again.
    if (property == Property::Text) mirrorWindowText();
  }

  bool shownChecked() const { return SendMessageW(window(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void mirrorChecked() {
    // Nothing is sent when the window already shows the model's state, as after a click.
    if (check_.checked() != shownChecked()) {
      SendMessageW(window(), BM_SETCHECK, check_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }

  CheckBox& check_;
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeCheckBox(CheckBox& check, FormWindow& form) {
  return std::make_unique<NativeCheckBox>(check, form);
}

}  // namespace ui::win32
