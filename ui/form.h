// A window: caption, fixed client size, controls in tab order, a menu bar and
// timers. Derived classes declare their controls as members and set their
// handlers in the constructor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/host.h"
#include "ui/menu.h"

namespace ui {

class Timer {
 public:
  Timer(Form& form, std::u16string name);
  Form& form() const { return form_; }
  const std::u16string& name() const { return name_; }
  int intervalMs() const { return intervalMs_; }
  bool enabled() const { return enabled_; }
  void setInterval(int ms);
  void setEnabled(bool e);
  std::function<void()> onTick;

 private:
  Form& form_;
  std::u16string name_;
  int intervalMs_ = 0;
  bool enabled_ = false;
};

class Form {
 public:
  Form(Host& host, std::u16string name, std::u16string caption);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Host& host() const { return host_; }
  const std::u16string& name() const { return name_; }
  const std::u16string& caption() const { return caption_; }
  void setCaption(std::u16string caption);
  int width = 400;  // client size in pixels
  int height = 300;

  // The form sees every key before its controls do.
  bool keyPreview = false;
  std::function<void(KeyEvent&)> onKeyDown;

  // A plain Esc that no handler took and no cancel button answers closes the
  // window the way its close box does: closeRequested() is asked first.
  bool closeOnEsc = false;

  // Called once when the host first shows the form, before it is visible.
  virtual void load() {}
  // Called when the form is asked to close; closing is never cancelled.
  virtual void closing() {}
  // Asked first when the user closes the window from outside (its close box,
  // Alt+F4); false keeps it open. A close by the program is not asked.
  virtual bool closeRequested() { return true; }
  // The control that gets the focus when the form is shown.
  virtual Control* initialFocus();

  const std::vector<Control*>& controls() const { return controls_; }
  const std::vector<Timer*>& timers() const { return timers_; }
  MenuItem& menuBar() { return menuBar_; }
  Control* find(std::u16string_view name) const;

  Control* focused() const { return focused_; }
  void close() { host_.closeForm(*this); }
  void showModal() { host_.showModal(*this); }

  // The control that gets the focus back when a window this form owns
  // closes: the one that had it, or the initial focus when that one cannot
  // take it any more.
  Control* focusToRestore();
  // The next control in tab order after `from` (backwards: before it) that
  // can take the focus, going round; nullptr when none can.
  Control* nextInTabOrder(const Control* from, bool backwards) const;

  // Host side ------------------------------------------------------------
  void controlGotFocus(Control& control);
  // Dispatches a key-down aimed at `target`: menu shortcut, then the form's
  // preview, then the control's handler. True when it was handled.
  bool dispatchKey(Control* target, KeyEvent& event);
  // Does what every window does with Tab, Enter and Esc (ui/key_policy.h)
  // after dispatchKey left the key alone. True when the key was used; else
  // it belongs to the control itself.
  bool applyStandardKey(Control* target, const KeyEvent& event);
  // Runs one of this form's handlers. A failure it lets out goes no further:
  // the host reports it (Host::reportFailure) naming the window and the
  // handler ("<source>.<event>", or the event alone). False when it failed.
  bool runHandler(std::u16string_view source, std::u16string_view event,
                  const std::function<void()>& handler) const;
  // The visible, enabled default (or cancel) button; nullptr when none.
  Button* standardButton(bool wantDefault) const;
  // Asks closeRequested() for a close from outside. A failure there keeps
  // the window open (its text may be unsaved) and is reported as a handler's.
  bool mayCloseFromOutside();

  // Registration by the members' constructors.
  void registerControl(Control& control) { controls_.push_back(&control); }
  void registerTimer(Timer& timer) { timers_.push_back(&timer); }
  std::function<void()> onCaptionChanged;

 private:
  Host& host_;
  std::u16string name_;
  std::u16string caption_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  MenuItem menuBar_{u"", u""};
  Control* focused_ = nullptr;
};

}  // namespace ui
