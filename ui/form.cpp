/*
 * Keeps a window's controls, timers and focus, and runs its handlers so that an exception ends in
 * a report to the host. A key-down goes to dispatchKey first and, if left unhandled, to
 * applyStandardKey, which carries out what the key policy chooses for it. Controls and timers
 * register themselves as plain pointers and are not owned here. Timer changes are passed to the
 * host.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/key_policy.h"

namespace ui {

Timer::Timer(Form& form, std::u16string name) : form_(form), name_(std::move(name)) {
  form.registerTimer(*this);
}

void Timer::setInterval(int ms) {
  if (intervalMs_ == ms) return;
  intervalMs_ = ms;
  form_.host().timersChanged(form_);
}

void Timer::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  form_.host().timersChanged(form_);
}

Form::Form(Host& host, std::u16string name, std::u16string caption)
    : host_(host), name_(std::move(name)), caption_(std::move(caption)) {}

void Form::setCaption(std::u16string caption) {
  caption_ = std::move(caption);
  if (onCaptionChanged) onCaptionChanged();
}

Control* Form::initialFocus() {
  for (Control* c : controls_) {
    if (c->canFocus()) return c;
  }
  return nullptr;
}

Control* Form::find(std::u16string_view name) const {
  for (Control* c : controls_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

Control* Form::focusToRestore() {
  if (focused_ != nullptr && focused_->canFocus()) return focused_;
  return initialFocus();
}

Control* Form::nextInTabOrder(const Control* from, bool backwards) const {
  const auto count = static_cast<std::ptrdiff_t>(controls_.size());
  if (count == 0) return nullptr;
  const auto at = std::find(controls_.begin(), controls_.end(), from);
  // When `from` is not in the list, the start is chosen so that the first step lands on the first
  // control, or on the last one going backwards.
  std::ptrdiff_t index = at != controls_.end() ? at - controls_.begin() : (backwards ? 0 : -1);
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // The remainder of a negative number is negative, hence the added count: with 4 controls,
    // stepping back from 0 gives -1, then 3. `from` itself is tried last, so a lone focusable
    // control is returned again.
    index = ((backwards ? index - 1 : index + 1) % count + count) % count;
    Control* candidate = controls_[static_cast<size_t>(index)];
    if (candidate->canFocus()) return candidate;
  }
  return nullptr;
}

bool Form::mayCloseFromOutside() {
  bool allowed = false;
  // `allowed` is read only after the handler has run, so the order of the two operands matters.
  return runHandler(u"", u"closeRequested", [&] { allowed = closeRequested(); }) && allowed;
}

bool Form::runHandler(std::u16string_view source, std::u16string_view event,
                      const std::function<void()>& handler) const {
  // An unset handler counts as success, so callers need not test for one.
  if (!handler) return true;
  try {
    handler();
    return true;
  } catch (...) {
    try {
      std::u16string name(source);
      if (!name.empty() && !event.empty()) name += u'.';
      name += event;
      // Must be called within the outer catch, because describeCurrentException rethrows the
      // handler's exception. The inner try is there since building the name or reporting may throw
      // as well.
      host_.reportFailure(describeCurrentException(name_, std::move(name)));
    } catch (...) {
      // Out of memory even for the report: nothing more can be done.
    }
    return false;
  }
}

void Form::controlGotFocus(Control& control) {
  // Set before the handler runs, so hasFocus() is already true inside it.
  focused_ = &control;
  runHandler(control.name(), u"onGotFocus", control.onGotFocus);
}

bool Form::dispatchKey(Control* target, KeyEvent& event) {
  // Alt alone skips the shortcut search and goes on to the handlers; Ctrl+Alt is still looked up.
  if (!event.alt || event.ctrl || event.shift) {
    if (MenuItem* item = menuBar_.findShortcut(event.chord())) {
      runHandler(item->name(), u"onClick", [item] { item->click(); });
      // The key counts as used even when the click failed.
      event.handled = true;
      return true;
    }
  }
  if (keyPreview && onKeyDown) {
    runHandler(u"", u"onKeyDown", [&] { onKeyDown(event); });
    if (event.handled) return true;
  }
  if (target != nullptr && target->onKeyDown) {
    runHandler(target->name(), u"onKeyDown", [&] { target->onKeyDown(event); });
  }
  return event.handled;
}

Button* Form::standardButton(bool wantDefault) const {
  for (Control* control : controls_) {
    auto* button = dynamic_cast<Button*>(control);
    if (button != nullptr && button->visible() && button->enabled() &&
        (wantDefault ? button->isDefault : button->isCancel)) {
      return button;
    }
  }
  return nullptr;
}

bool Form::applyStandardKey(Control* target, const KeyEvent& event) {
  auto clickButton = [this](bool wantDefault) {
    Button* button = standardButton(wantDefault);
    if (button != nullptr) button->click();
    return button != nullptr;
  };
  const StandardKey action =
      standardKeyFor(target, event, {standardButton(false) != nullptr, closeOnEsc});
  switch (action) {
    case StandardKey::NextControl:
    case StandardKey::PreviousControl: {
      const bool backwards = action == StandardKey::PreviousControl;
      if (Control* next = nextInTabOrder(target != nullptr ? target : focused_, backwards)) {
        next->focus();
      }
      return true;  // Tab never types into a control
    }
    case StandardKey::ClickFocused:
      // The cast is unchecked: the policy may choose this action only when the target is a Button.
      static_cast<Button*>(target)->click();
      return true;
    case StandardKey::ClickDefault:
      // Without such a button this returns false, and the key is left to the control.
      return clickButton(true);
    case StandardKey::ClickCancel:
      return clickButton(false);
    case StandardKey::CloseWindow:
      if (mayCloseFromOutside()) close();
      // Esc is used up even when closeRequested() keeps the window open.
      return true;
    case StandardKey::None:
      return false;
  }
  return false;
}

}  // namespace ui
