// A label as a system static control.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "ui/win32/native_control.h"

namespace ui::win32 {
namespace {

class NativeLabel final : public NativeControl {
 public:
  using NativeControl::NativeControl;

 private:
  CreateArgs createArgs() const override {
    const bool bordered = static_cast<const Label&>(control()).bordered;
    return {WC_STATICW, SS_LEFT | (bordered ? SS_SUNKEN : 0u)};
  }
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeLabel(Label& label, FormWindow& form) {
  return std::make_unique<NativeLabel>(label, form);
}

}  // namespace ui::win32
