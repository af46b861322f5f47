/*
 * Reads or sets the open state of a window's input method. Both functions borrow the context
 * through InputContext, whose destructor returns it on each way out. A null context makes the
 * setter do nothing and the getter give no value.
 */
#include "ui/win32/input_method.h"

#include <imm.h>

namespace ui::win32 {
namespace {

// The window's input context, released when it goes.
class InputContext {
 public:
  explicit InputContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
  ~InputContext() {
    if (context_ != nullptr) ImmReleaseContext(window_, context_);
  }
  // A copy would release the same context twice.
  InputContext(const InputContext&) = delete;
  InputContext& operator=(const InputContext&) = delete;
  HIMC get() const { return context_; }

 private:
  HWND window_;
  HIMC context_;
};

}  // namespace

void setInputMethodOpenFor(HWND window, bool open) {
  const InputContext context(window);
  if (context.get() != nullptr) ImmSetOpenStatus(context.get(), open ? TRUE : FALSE);
}

std::optional<bool> inputMethodOpenFor(HWND window) {
  const InputContext context(window);
  if (context.get() == nullptr) return std::nullopt;
  return ImmGetOpenStatus(context.get()) != FALSE;
}

}  // namespace ui::win32
