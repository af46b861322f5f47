/*
 * Plays the screen, the user and the clock for a program, all in memory. Open forms stand in a
 * list in the order opened, and the last one is active; hidden, disabled, timer and icon state is
 * keyed by address and dropped when a form closes. Keys, typing, menu clicks and the close box
 * reach a form only while it is active and enabled. A modal form does not wait for events: a
 * script or driver runs inside showModal(), and the form is closed when that returns. The fake
 * clock moves only in advance(), which ticks the timers on the way.
 */
#include "ui/headless/headless_host.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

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
    // A Yes/No box has no Cancel to give, so No stands for closing it.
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
  // A queued answer wins; the driver is asked only once the queue is empty. The record is made
  // first, so the driver is handed the entry just added.
  if (answers.empty() && answerMessage) return answerMessage(messages.back());
  return takeFront(answers, closedAnswer(buttons));
}

std::optional<std::u16string> HeadlessHost::inputBox(const std::u16string& prompt,
                                                     const std::u16string& title,
                                                     const std::u16string& defaultText,
                                                     DefaultText how) {
  prompts.push_back({prompt, title, defaultText, how});
  if (inputs.empty() && answerInput) return answerInput(prompts.back());
  return takeFront(inputs, {});
}

std::optional<std::u16string> HeadlessHost::passwordBox(const std::u16string& prompt,
                                                        const std::u16string&) {
  passwordPrompts.push_back(prompt);
  if (inputs.empty() && answerInput) return answerInput({prompt, {}, {}, DefaultText::Typed});
  return takeFront(inputs, {});
}

std::optional<std::u16string> HeadlessHost::openFileDialog(const FileDialogOptions& options) {
  fileDialogs.push_back(options);
  if (openFiles.empty() && answerFile) return answerFile(options, false);
  return takeFront(openFiles, {});
}

std::optional<std::u16string> HeadlessHost::saveFileDialog(const FileDialogOptions& options) {
  fileDialogs.push_back(options);
  if (saveFiles.empty() && answerFile) return answerFile(options, true);
  return takeFront(saveFiles, {});
}

void HeadlessHost::show(Form& form, Form* owner) {
  // Listed before load() runs, so the form is already the active one there and may open dialogs of
  // its own or close itself.
  open_.push_back({&form, owner});
  form.runHandler(u"", u"load", [&] { form.load(); });
  if (!isOpen(form)) return;  // closed during load
  // Picks up timers enabled before the form was open, which timersChanged() ignores; those already
  // listed keep their due time.
  timersChanged(form);
  if (Control* first = form.initialFocus()) setFocus(*first);
}

void HeadlessHost::showModal(Form& form) {
  if (isOpen(form)) return;  // already open: it cannot be shown twice
  modalForms.push_back(form.name());
  show(form, activeForm());
  if (!isOpen(form)) return;
  if (!modalScripts.empty()) {
    // Taken off the queue before it runs, because a script that opens another modal form must find
    // the next script at the front.
    auto script = std::move(modalScripts.front());
    modalScripts.pop_front();
    form.runHandler(u"", u"modal script", [&] { script(form); });
  } else if (runModal) {
    runModal(form);
  }
  // The script's end is the modal window's end, even when the script did not close it.
  if (isOpen(form)) closeForm(form);
}

void HeadlessHost::runMain(Form& form) {
  show(form, nullptr);
}

bool HeadlessHost::owns(const Form& owner, const Form& form) const {
  for (Form* o = ownerOf(form); o != nullptr; o = ownerOf(*o)) {
    if (o == &owner) return true;
  }
  return false;
}

Form* HeadlessHost::ownerOf(const Form& form) const {
  for (const OpenForm& open : open_) {
    if (open.form == &form) return open.owner;
  }
  return nullptr;
}

void HeadlessHost::closeForm(Form& form) {
  // closing_ stops a second entry: closing() or an owned form may ask for the same form to close
  // again while it is on its way out.
  if (!isOpen(form) || std::ranges::find(closing_, &form) != closing_.end()) return;
  closing_.push_back(&form);
  // The forms it owns go first, newest first, each hearing closing().
  for (size_t i = open_.size(); i-- > 0;) {
    // The recursive call shrinks open_, so the index is checked again. With main, level1 and
    // level2 open, closing main takes index 2, then 1, and skips 0, as a form does not own itself.
    if (i < open_.size() && owns(form, *open_[i].form)) closeForm(*open_[i].form);
  }
  form.runHandler(u"", u"closing", [&] { form.closing(); });
  // Both are read before forget(), which takes the form off the list and with it the record of its
  // owner.
  const bool wasActive = activeForm() == &form;
  Form* owner = ownerOf(form);
  forget(form);
  std::erase(closing_, &form);
  // The owner's control that had the focus gets it back and hears so.
  if (!wasActive || owner == nullptr || !isOpen(*owner) ||
      std::ranges::find(closing_, owner) != closing_.end()) {
    return;
  }
  // Called directly, as setFocus() would send nothing to a control that already counts as focused.
  if (Control* control = owner->focusToRestore()) owner->controlGotFocus(*control);
}

void HeadlessHost::forget(Form& form) {
  std::erase_if(open_, [&](const OpenForm& open) { return open.form == &form; });
  std::erase(hidden_, &form);
  std::erase(disabled_, &form);
  // Without this, advance() would go on ticking the timers of a closed form.
  std::erase_if(timerStates_, [&](const TimerState& s) {
    return std::ranges::find(form.timers(), s.timer) != form.timers().end();
  });
  for (const Control* control : form.controls()) inputMethod_.erase(control);
  trayIcons_.erase(&form);
}

void HeadlessHost::setFormVisible(Form& form, bool visible) {
  // Erased first so that the form is listed at most once, however often the call repeats.
  std::erase(hidden_, &form);
  if (!visible) hidden_.push_back(&form);
}

void HeadlessHost::setFormEnabled(Form& form, bool enabled) {
  std::erase(disabled_, &form);
  if (!enabled) disabled_.push_back(&form);
}

bool HeadlessHost::isEnabled(const Form& form) const {
  return std::ranges::find(disabled_, &form) == disabled_.end();
}

Form* HeadlessHost::formTakingInput() const {
  Form* form = activeForm();
  // A disabled top form blocks the input; it does not fall through to the form below.
  return form != nullptr && isEnabled(*form) ? form : nullptr;
}

bool HeadlessHost::isOpen(const Form& form) const {
  return std::ranges::any_of(open_, [&](const OpenForm& open) { return open.form == &form; });
}

bool HeadlessHost::isVisible(const Form& form) const {
  return isOpen(form) && std::ranges::find(hidden_, &form) == hidden_.end();
}

Control* HeadlessHost::focused() const {
  return activeForm() != nullptr ? activeForm()->focused() : nullptr;
}

void HeadlessHost::setFocus(Control& control) {
  // As on the screen: no event for the control that already has the focus.
  if (!control.visible() || !control.enabled() || control.hasFocus()) return;
  control.form().controlGotFocus(control);
}

void HeadlessHost::press(KeyChord chord) {
  Form* form = formTakingInput();
  if (form == nullptr) return;
  userActed();
  Control* target = form->focused();
  KeyEvent event{chord.keyCode, chord.shift, chord.ctrl, chord.alt, false};
  if (form->dispatchKey(target, event)) return;
  afterKey(*form, target, event);
}

void HeadlessHost::sendKeys(const KeyChord& chord) {
  sentKeys.push_back(chord);
  // Asks activeForm() rather than formTakingInput(), so keys the program sends reach a disabled
  // form too. They are not the user's, so userActed() is not called.
  Form* form = activeForm();
  if (form == nullptr) return;
  // Sent keys skip the shortcuts and handlers, as on the screen.
  afterKey(*form, form->focused(), KeyEvent{chord.keyCode, chord.shift, chord.ctrl, chord.alt});
}

void HeadlessHost::afterKey(Form& form, Control* target, const KeyEvent& event) {
  if (!isOpen(form) || form.applyStandardKey(target, event)) return;
  // If a handler moved the focus, the key is dropped rather than applied to the control it left or
  // the one it reached.
  if (target != nullptr && form.focused() == target) controlKey(*target, event.chord(), edit_);
}

void HeadlessHost::type(const std::u16string& text) {
  if (formTakingInput() == nullptr) return;
  userActed();
  // Goes straight to the text, without passing the key handlers as press() does.
  if (Control* target = focused()) typeInto(*target, text, edit_);
}

void HeadlessHost::clickCloseBox() {
  Form* form = formTakingInput();
  if (form == nullptr) return;
  userActed();
  if (form->mayCloseFromOutside()) closeForm(*form);
}

bool HeadlessHost::clickMenu(std::u16string_view name) {
  Form* form = formTakingInput();
  if (form == nullptr) return false;
  MenuItem* item = form->menuBar().find(name);
  return item != nullptr && clickMenu(*item);
}

bool HeadlessHost::clickMenu(MenuItem& item) {
  Form* form = formTakingInput();
  if (form == nullptr || !form->menuBar().holds(item) || !item.shownInMenu()) return false;
  userActed();
  bool clicked = false;
  form->runHandler(item.name(), u"onClick", [&] { clicked = item.click(); });
  return clicked;
}

void HeadlessHost::timersChanged(Form& form) {
  if (!isOpen(form)) return;
  for (Timer* t : form.timers()) {
    auto it = std::ranges::find_if(timerStates_, [t](const TimerState& s) { return s.timer == t; });
    // An interval of 0 counts as stopped; in advance() it would never move the due time on, and
    // the loop would not end.
    const bool running = t->enabled() && t->intervalMs() > 0;
    if (!running && it != timerStates_.end()) timerStates_.erase(it);
    // A timer already listed keeps its due time; one stopped and started again waits a full
    // interval from now.
    if (running && it == timerStates_.end()) timerStates_.push_back({t, now_ + t->intervalMs()});
  }
}

void HeadlessHost::advance(int ms) {
  const long long end = now_ + ms;
  for (;;) {
    // Searched afresh each round, as a handler may start, stop or drop timers.
    auto next = std::ranges::min_element(
        timerStates_, [](const TimerState& a, const TimerState& b) { return a.due < b.due; });
    if (next == timerStates_.end() || next->due > end) break;
    now_ = next->due;
    Timer* timer = next->timer;
    // Moved on before the handler runs, since it may change timerStates_ and leave next dangling,
    // and since a nested advance() must not tick the same moment twice. With an interval of 1000,
    // advance(2500) from 0 ticks at 1000 and 2000 and leaves 3000 due.
    next->due += timer->intervalMs();
    timer->form().runHandler(timer->name(), u"onTick", timer->onTick);
  }
  now_ = std::max(now_, end);  // a tick may have waited longer itself
}

bool HeadlessHost::waitUntil(const std::function<bool()>& done, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto realLimit = std::chrono::milliseconds(
      timeoutMs == kNoTimeLimit ? longestOpenWaitMs : std::min(timeoutMs, kLongestRealWaitMs));
  while (!done()) {
    if (Clock::now() - start >= realLimit) {
      if (timeoutMs == kNoTimeLimit) {
        throw std::logic_error("a wait without a time limit never ended");
      }
      // done() is not asked again after these ticks, so one that fulfils the condition does not
      // change the answer.
      advance(timeoutMs);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void HeadlessHost::setInputMethodOpen(Control& control, bool open) {
  inputMethod_[&control] = open;
  inputMethodChanges.emplace_back(&control, open);
}

std::optional<bool> HeadlessHost::inputMethodOpen(const Control& control) const {
  const auto it = inputMethod_.find(&control);
  if (it == inputMethod_.end()) return std::nullopt;
  return it->second;
}

void HeadlessHost::addTrayIcon(Form& form, const std::u16string& tip,
                               std::function<void(TrayButton)> onPress) {
  // forget() drops the icon as a form closes; a form that is not open would miss that.
  if (!isOpen(form)) throw std::logic_error("a tray icon for a form that is not open");
  trayIcons_[&form] = {tip, std::move(onPress)};
}

void HeadlessHost::removeTrayIcon(Form& form) {
  trayIcons_.erase(&form);
}

const HeadlessHost::TrayIcon* HeadlessHost::trayIcon(const Form& form) const {
  const auto it = trayIcons_.find(&form);
  return it != trayIcons_.end() ? &it->second : nullptr;
}

void HeadlessHost::pressTrayIcon(const Form& form, TrayButton button) {
  const auto it = trayIcons_.find(&form);
  // There is no test for an active or visible form, because the icon of a hidden window must still
  // work.
  if (it == trayIcons_.end() || !it->second.onPress) return;
  userActed();
  const auto onPress = it->second.onPress;  // the handler may remove the icon
  form.runHandler(u"trayIcon", u"onPress", [&] { onPress(button); });
}

void HeadlessHost::reportFailure(const Failure& failure) {
  // Recorded before the base class handles it, so a test sees the failure with or without a
  // reporter.
  failures.push_back(failure);
  Host::reportFailure(failure);
}

std::string describe(const std::vector<ShownMessage>& messages) {
  std::string out;
  for (const auto& m : messages)
    out += "[" + base::toUtf8(m.title) + "] " + base::toUtf8(m.text) + "\n";
  return out;
}

}  // namespace ui::headless
