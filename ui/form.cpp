#include "ui/form.h"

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

void Form::guarded(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (...) {
    // A failing handler must not take the window down; its own code reports
    // what the user needs to know.
  }
}

void Form::controlGotFocus(Control& control) {
  focused_ = &control;
  guarded(control.onGotFocus);
}

bool Form::dispatchKey(Control* target, KeyEvent& event) {
  if (!event.alt || event.ctrl || event.shift) {
    if (MenuItem* item = menuBar_.findShortcut(event.chord())) {
      guarded([item] { item->click(); });
      event.handled = true;
      return true;
    }
  }
  if (keyPreview && onKeyDown) {
    guarded([&] { onKeyDown(event); });
    if (event.handled) return true;
  }
  if (target != nullptr && target->onKeyDown) {
    guarded([&] { target->onKeyDown(event); });
  }
  return event.handled;
}

}  // namespace ui
