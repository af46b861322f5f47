#include "ui/headless/headless_host.h"

#include <algorithm>

#include "base/text.h"
#include "ui/calendar_keys.h"

namespace ui::headless {

namespace {

// The next queued answer, or `fallback` when the test queued none.
template <typename T>
T takeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

// What a user who closes the box answers.
Answer closedAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

}  // namespace

Answer HeadlessHost::messageBox(const std::u16string& text, Buttons buttons, Icon icon,
                                const std::u16string& title) {
  messages.push_back({text, buttons, icon, title});
  return takeFront(answers, closedAnswer(buttons));
}

std::optional<std::u16string> HeadlessHost::inputBox(const std::u16string& prompt,
                                                     const std::u16string& title,
                                                     const std::u16string& defaultText,
                                                     DefaultText how) {
  prompts.push_back({prompt, title, defaultText, how});
  return takeFront(inputs, {});
}

std::optional<std::u16string> HeadlessHost::passwordBox(const std::u16string& prompt,
                                                       const std::u16string&) {
  passwordPrompts.push_back(prompt);
  return takeFront(inputs, {});
}

std::optional<std::u16string> HeadlessHost::openFileDialog(const FileDialogOptions& options) {
  fileDialogs.push_back(options);
  return takeFront(openFiles, {});
}

std::optional<std::u16string> HeadlessHost::saveFileDialog(const FileDialogOptions& options) {
  fileDialogs.push_back(options);
  return takeFront(saveFiles, {});
}

void HeadlessHost::show(Form& form) {
  stack_.push_back(&form);
  Form::guarded([&] { form.load(); });
  if (!isOpen(form)) return;  // closed during load
  timersChanged(form);
  if (Control* first = form.initialFocus()) setFocus(*first);
}

void HeadlessHost::showModal(Form& form) {
  modalForms.push_back(form.name());
  show(form);
  if (!isOpen(form)) return;
  if (!modalScripts.empty()) {
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    Form::guarded([&] { script(form); });
  }
  if (isOpen(form)) closeForm(form);
}

void HeadlessHost::runMain(Form& form) { show(form); }

void HeadlessHost::closeForm(Form& form) {
  if (!isOpen(form)) return;
  Form::guarded([&] { form.closing(); });
  std::erase(stack_, &form);
  std::erase(hidden_, &form);
  std::erase_if(timerStates_, [&](const TimerState& s) {
    return std::find(form.timers().begin(), form.timers().end(), s.timer) != form.timers().end();
  });
  // The owner gets the focus back, and its control hears about it.
  if (Form* owner = activeForm()) {
    if (Control* c = owner->focused()) owner->controlGotFocus(*c);
  }
}

void HeadlessHost::setFormVisible(Form& form, bool visible) {
  std::erase(hidden_, &form);
  if (!visible) hidden_.push_back(&form);
}

bool HeadlessHost::isOpen(const Form& form) const {
  return std::find(stack_.begin(), stack_.end(), &form) != stack_.end();
}

bool HeadlessHost::isVisible(const Form& form) const {
  return isOpen(form) && std::find(hidden_.begin(), hidden_.end(), &form) == hidden_.end();
}

Control* HeadlessHost::focused() const {
  return activeForm() != nullptr ? activeForm()->focused() : nullptr;
}

void HeadlessHost::setFocus(Control& control) {
  // As on the screen: no event for the control that already has the focus.
  if (!control.visible() || !control.enabled() || control.hasFocus()) return;
  control.form().controlGotFocus(control);
}

void HeadlessHost::moveFocus(bool backwards) {
  Form* form = activeForm();
  if (form == nullptr) return;
  const auto& controls = form->controls();
  if (controls.empty()) return;
  const auto n = static_cast<std::ptrdiff_t>(controls.size());
  auto it = std::find(controls.begin(), controls.end(), form->focused());
  std::ptrdiff_t i = it == controls.end() ? (backwards ? 0 : -1) : it - controls.begin();
  for (std::ptrdiff_t step = 0; step < n; ++step) {
    i = ((backwards ? i - 1 : i + 1) % n + n) % n;
    if (controls[static_cast<size_t>(i)]->canFocus()) {
      setFocus(*controls[static_cast<size_t>(i)]);
      return;
    }
  }
}

void HeadlessHost::press(KeyChord chord) {
  Form* form = activeForm();
  if (form == nullptr) return;
  Control* target = form->focused();
  KeyEvent event{chord.keyCode, chord.shift, chord.ctrl, chord.alt, false};
  if (form->dispatchKey(target, event)) return;
  defaultKeyAction(target, chord);
}

void HeadlessHost::sendKeys(const KeyChord& chord) {
  sentKeys.push_back(chord);
  defaultKeyAction(focused(), chord);
}

void HeadlessHost::type(const std::u16string& text) {
  auto* box = dynamic_cast<TextBox*>(focused());
  if (box != nullptr && !box->readOnly()) {
    undoControl_ = box;
    undoText_ = box->text();
    box->replaceSelection(text);
  } else if (auto* combo = dynamic_cast<ComboBox*>(focused()); combo && !combo->dropDownList) {
    combo->setText(combo->text() + text);
  }
}

bool HeadlessHost::clickMenu(std::u16string_view name) {
  Form* form = activeForm();
  if (form == nullptr) return false;
  MenuItem* item = form->menuBar().find(name);
  if (item == nullptr || !item->visible()) return false;
  bool clicked = false;
  Form::guarded([&] { clicked = item->click(); });
  return clicked;
}

void HeadlessHost::defaultKeyAction(Control* target, const KeyChord& chord) {
  Form* form = activeForm();
  if (form == nullptr) return;
  const int k = chord.keyCode;
  if (k == key::kTab && !chord.ctrl && !chord.alt) return moveFocus(chord.shift);
  auto clickButton = [&](bool wantDefault) {
    for (Control* c : form->controls()) {
      auto* b = dynamic_cast<Button*>(c);
      if (b && b->visible() && b->enabled() && (wantDefault ? b->isDefault : b->isCancel)) {
        b->click();
        return true;
      }
    }
    return false;
  };
  if (k == key::kEscape) {
    clickButton(false);
    return;
  }
  if (auto* button = dynamic_cast<Button*>(target)) {
    if (k == key::kReturn || k == key::kSpace) button->click();
    return;
  }
  if (auto* check = dynamic_cast<CheckBox*>(target)) {
    if (k == key::kSpace) check->setChecked(!check->checked());
    return;
  }
  if (auto* box = dynamic_cast<TextBox*>(target)) {
    if (k == key::kReturn && !box->multiLine) {
      clickButton(true);
      return;
    }
    const size_t start = box->selStart();
    const size_t length = box->selLength();
    const size_t size = box->text().size();
    if (chord.ctrl && k == key::letter('A')) return box->setSelection(0, size);
    if (chord.ctrl && k == key::letter('C')) {
      if (length > 0) clipboard_ = box->selectedText();
      return;
    }
    if (box->readOnly()) {
      if (k == key::kLeft && start > 0) box->setSelection(start - 1);
      if (k == key::kRight) box->setSelection(start + 1);
      return;
    }
    auto edit = [&](const std::u16string& replacement) {
      undoControl_ = box;
      undoText_ = box->text();
      box->replaceSelection(replacement);
    };
    if (chord.ctrl && k == key::letter('X')) {
      if (length > 0) {
        clipboard_ = box->selectedText();
        edit(u"");
      }
    } else if (chord.ctrl && k == key::letter('V')) {
      edit(clipboard_);
    } else if (chord.ctrl && k == key::letter('Z')) {
      if (undoControl_ == box) {
        const std::u16string previous = undoText_;
        undoText_ = box->text();
        box->setText(previous);
      }
    } else if (k == key::kReturn) {
      edit(u"\r\n");
    } else if (k == key::kBack) {
      if (length == 0 && start > 0) box->setSelection(start - 1, 1);
      edit(u"");
    } else if (k == key::kDelete) {
      if (length == 0 && start < size) box->setSelection(start, 1);
      edit(u"");
    } else if (k == key::kLeft) {
      box->setSelection(start > 0 ? start - 1 : 0);
    } else if (k == key::kRight) {
      box->setSelection(start + 1);
    } else if (k == key::kHome) {
      box->setSelection(chord.ctrl ? 0 : box->text().rfind(u'\n', start == 0 ? 0 : start - 1) + 1);
    } else if (k == key::kEnd) {
      const size_t end = box->text().find(u'\r', start);
      box->setSelection(chord.ctrl || end == std::u16string::npos ? size : end);
    }
    return;
  }
  if (auto* list = dynamic_cast<ListBox*>(target)) {
    if (k == key::kReturn) {
      clickButton(true);
      return;
    }
    const int n = static_cast<int>(list->count());
    if (n == 0) return;
    const int i = list->selectedIndex();
    if (k == key::kUp) list->setSelectedIndex(std::max(0, i - 1));
    if (k == key::kDown) list->setSelectedIndex(std::min(n - 1, i + 1));
    if (k == key::kHome) list->setSelectedIndex(0);
    if (k == key::kEnd) list->setSelectedIndex(n - 1);
    return;
  }
  if (auto* calendar = dynamic_cast<MonthCalendar*>(target)) {
    const KeyEvent event{k, chord.shift, chord.ctrl, chord.alt, false};
    if (auto next = calendarKeyStep(calendar->date(), event)) calendar->dateChangedByUser(*next);
    return;
  }
  if (k == key::kReturn) clickButton(true);
}

void HeadlessHost::timersChanged(Form& form) {
  if (!isOpen(form)) return;
  for (Timer* t : form.timers()) {
    auto it = std::find_if(timerStates_.begin(), timerStates_.end(),
                           [t](const TimerState& s) { return s.timer == t; });
    const bool running = t->enabled() && t->intervalMs() > 0;
    if (!running && it != timerStates_.end()) timerStates_.erase(it);
    if (running && it == timerStates_.end()) timerStates_.push_back({t, now_ + t->intervalMs()});
  }
}

void HeadlessHost::advance(int ms) {
  const long long end = now_ + ms;
  for (;;) {
    auto next = std::min_element(timerStates_.begin(), timerStates_.end(),
                                 [](const TimerState& a, const TimerState& b) {
                                   return a.due < b.due;
                                 });
    if (next == timerStates_.end() || next->due > end) break;
    now_ = next->due;
    Timer* timer = next->timer;
    next->due += timer->intervalMs();
    Form::guarded(timer->onTick);
  }
  now_ = end;
}

std::string describe(const std::vector<ShownMessage>& messages) {
  std::string out;
  for (const auto& m : messages) out += "[" + base::toUtf8(m.title) + "] " + base::toUtf8(m.text) + "\n";
  return out;
}

}  // namespace ui::headless
