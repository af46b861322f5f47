// What a window asks of the outside: dialogs, modal windows, focus, keys,
// the clipboard, timers, waits, the notification-area icon, the input method
// and the reporting of failures. Implemented by the headless host (tests) and
// the Win32 host (the real program).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/failure.h"
#include "ui/keys.h"

namespace ui {

class Form;
class Control;

enum class Icon { None, Information, Warning, Error, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };
// How an input box shows its default text: selected (typing replaces it) or
// as if already typed (the caret after it).
enum class DefaultText { Selected, Typed };

// The mouse button pressed on a notification-area icon.
enum class TrayButton { Left, Right };

// A wait without a time limit.
inline constexpr int kNoTimeLimit = -1;

struct FileDialogOptions {
  std::u16string title;
  std::u16string filter;  // "テキスト (*.txt)|*.txt|すべて (*.*)|*.*"
  std::u16string initialFolder;
  std::u16string fileName;
};

class Host {
 public:
  virtual ~Host() = default;

  virtual Answer messageBox(const std::u16string& text, Buttons buttons, Icon icon,
                            const std::u16string& title) = 0;
  // A one-line input box; nothing when the user cancels.
  virtual std::optional<std::u16string> inputBox(const std::u16string& prompt,
                                                 const std::u16string& title,
                                                 const std::u16string& defaultText,
                                                 DefaultText how = DefaultText::Selected) = 0;
  // A one-line input box for a password: what is typed shows as bullets.
  virtual std::optional<std::u16string> passwordBox(const std::u16string& prompt,
                                                    const std::u16string& title) = 0;
  virtual std::optional<std::u16string> openFileDialog(const FileDialogOptions& options) = 0;
  virtual std::optional<std::u16string> saveFileDialog(const FileDialogOptions& options) = 0;

  // Shows the form and returns when it has closed. The form is owned by the
  // window that is active now (the one whose handler opened it), which stays
  // disabled meanwhile; every open window's timers go on ticking. When it
  // closes, the owner's control that had the focus gets it back and hears
  // onGotFocus again. Forms it owns close with it, newest first.
  virtual void showModal(Form& form) = 0;
  // Runs the program's main window until it closes.
  virtual void runMain(Form& form) = 0;
  virtual void closeForm(Form& form) = 0;
  // Hides or shows a running form (the tray residence hides the main window).
  virtual void setFormVisible(Form& form, bool visible) = 0;
  // Disables a running form's window (it takes no keys, clicks or menu
  // choices, as while another program edits its text) or enables it again.
  virtual void setFormEnabled(Form& form, bool enabled) = 0;

  virtual void setFocus(Control& control) = 0;
  // Sends a key chord to the focused control (undo, cut, copy, paste ...).
  virtual void sendKeys(const KeyChord& chord) = 0;

  virtual std::u16string clipboardText() = 0;
  virtual void setClipboardText(const std::u16string& text) = 0;

  // The system's default beep.
  virtual void beep() = 0;

  // Lets pending window messages run.
  virtual void doEvents() = 0;
  // Waits with the windows working (messages, timers) but without using the
  // processor: sleeps until a message arrives or a short time has passed,
  // then asks `done` again. True as soon as `done` is; false when
  // `timeoutMs` passed first. For what another thread, another program or
  // the speech object does; the headless host's fake clock stands still
  // meanwhile (see there).
  virtual bool waitUntil(const std::function<bool()>& done, int timeoutMs = kNoTimeLimit) = 0;
  // Waits `ms` milliseconds with the windows working.
  virtual void wait(int ms) {
    waitUntil([] { return false; }, ms);
  }
  // Starts, restarts or stops the form's timers after a change.
  virtual void timersChanged(Form& form) = 0;
  // Switches the Japanese input method of a text box or combo box on or off.
  // Nothing happens where the system has no input method.
  virtual void setInputMethodOpen(Control& control, bool open) = 0;

  // The program's icon in the notification area, one per form: shown with
  // the tip until removed or until the form closes; the form's window stays
  // reachable through it while hidden (setFormVisible). `onPress` hears each
  // press of the left or right mouse button on the icon. Adding again
  // replaces the tip and handler. Throws std::system_error when the system
  // refuses the icon, so that a caller does not hide a window it could not
  // bring back.
  virtual void addTrayIcon(Form& form, const std::u16string& tip,
                           std::function<void(TrayButton)> onPress) = 0;
  virtual void removeTrayIcon(Form& form) = 0;

  // Where failures caught at a handler boundary go (not owned; nullptr: to
  // the standard error stream). See ScopedFailureReporter.
  void setFailureReporter(FailureReporter* reporter) { failureReporter_ = reporter; }
  FailureReporter* failureReporter() const { return failureReporter_; }
  // Hands a failure to the reporter; never throws.
  virtual void reportFailure(const Failure& failure);

  // Hears each key press and mouse click of the user in any of the
  // program's windows, before the window handles it: the start of a new
  // action (speech cuts off what an earlier one still says). Keys the
  // program sends itself do not count. One listener; an empty one: none.
  void setUserActionListener(std::function<void()> listener) {
    userActionListener_ = std::move(listener);
  }

 protected:
  void userActed() {
    if (userActionListener_) userActionListener_();
  }

 private:
  FailureReporter* failureReporter_ = nullptr;
  std::function<void()> userActionListener_;
};

// Sends a host's failures to `reporter` while it lives.
class ScopedFailureReporter {
 public:
  ScopedFailureReporter(Host& host, FailureReporter& reporter)
      : host_(host), previous_(host.failureReporter()) {
    host.setFailureReporter(&reporter);
  }
  ~ScopedFailureReporter() { host_.setFailureReporter(previous_); }
  ScopedFailureReporter(const ScopedFailureReporter&) = delete;
  ScopedFailureReporter& operator=(const ScopedFailureReporter&) = delete;

 private:
  Host& host_;
  FailureReporter* previous_;
};

}  // namespace ui
