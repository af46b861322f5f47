// What a window asks of the outside: dialogs, modal windows, focus, keys,
// the clipboard, timers and the message loop. Implemented by the headless
// host (tests) and the Win32 host (the real program).
#pragma once

#include <optional>
#include <string>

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

  // Shows the form and returns when it has closed.
  virtual void showModal(Form& form) = 0;
  // Runs the program's main window until it closes.
  virtual void runMain(Form& form) = 0;
  virtual void closeForm(Form& form) = 0;
  // Hides or shows a running form (the tray residence hides the main window).
  virtual void setFormVisible(Form& form, bool visible) = 0;

  virtual void setFocus(Control& control) = 0;
  // Sends a key chord to the focused control (undo, cut, copy, paste ...).
  virtual void sendKeys(const KeyChord& chord) = 0;

  virtual std::u16string clipboardText() = 0;
  virtual void setClipboardText(const std::u16string& text) = 0;

  // Lets pending window messages run (waits keep the window responsive).
  virtual void doEvents() = 0;
  // Starts, restarts or stops the form's timers after a change.
  virtual void timersChanged(Form& form) = 0;
  // Switches the Japanese input method of a control on or off.
  virtual void setInputMethodOpen(Control& control, bool open) {
    (void)control;
    (void)open;
  }
};

}  // namespace ui
