// A button as a system push button; the default button has the thick frame.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "ui/win32/native_control.h"

namespace ui::win32 {
namespace {

class NativeButton final : public NativeControl {
 public:
  NativeButton(Button& button, FormWindow& form) : NativeControl(button, form), button_(button) {}

  void command(WORD code) override {
    if (code == BN_CLICKED) button_.click();
  }

 private:
  CreateArgs createArgs() const override {
    return {WC_BUTTONW, static_cast<DWORD>(button_.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
  }

  Button& button_;
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeButton(Button& button, FormWindow& form) {
  return std::make_unique<NativeButton>(button, form);
}

}  // namespace ui::win32
