// A host with no screen, for tests. Message boxes, input boxes and file
// dialogs are answered from queues; everything shown is recorded; modal
// windows run a scripted callback; keys and text are typed into the focused
// control; timers run on a fake clock.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

namespace ui::headless {

struct ShownMessage {
  std::u16string text;
  Buttons buttons;
  Icon icon;
  std::u16string title;
};

struct ShownInput {
  std::u16string prompt;
  std::u16string title;
  std::u16string defaultText;
  DefaultText how;
};

class HeadlessHost final : public Host {
 public:
  // Queued answers. An empty queue answers Cancel / No / Ok (as a user who
  // closes the box would) and the question is still recorded.
  std::deque<Answer> answers;
  std::deque<std::optional<std::u16string>> inputs;
  std::deque<std::optional<std::u16string>> openFiles;
  std::deque<std::optional<std::u16string>> saveFiles;
  // Scripts run while a modal form is shown; each receives the form and
  // should close it. A modal form with no script closes at once.
  std::deque<std::function<void(Form&)>> modalScripts;

  // Records.
  std::vector<ShownMessage> messages;
  std::vector<ShownInput> prompts;
  std::vector<std::u16string> passwordPrompts;
  std::vector<FileDialogOptions> fileDialogs;
  std::vector<std::u16string> modalForms;  // names, in the order shown
  std::vector<KeyChord> sentKeys;

  Answer messageBox(const std::u16string& text, Buttons buttons, Icon icon,
                    const std::u16string& title) override;
  std::optional<std::u16string> inputBox(const std::u16string& prompt, const std::u16string& title,
                                         const std::u16string& defaultText,
                                         DefaultText how = DefaultText::Selected) override;
  // Answered from `inputs` like an input box; recorded in `passwordPrompts`.
  std::optional<std::u16string> passwordBox(const std::u16string& prompt,
                                            const std::u16string& title) override;
  std::optional<std::u16string> openFileDialog(const FileDialogOptions& options) override;
  std::optional<std::u16string> saveFileDialog(const FileDialogOptions& options) override;
  void showModal(Form& form) override;
  void runMain(Form& form) override;  // loads and shows; tests then drive it
  void closeForm(Form& form) override;
  void setFormVisible(Form& form, bool visible) override;
  void setFocus(Control& control) override;
  void sendKeys(const KeyChord& chord) override;
  std::u16string clipboardText() override { return clipboard_; }
  void setClipboardText(const std::u16string& text) override { clipboard_ = text; }
  void doEvents() override {}
  void timersChanged(Form& form) override;

  // The user's side ---------------------------------------------------------
  Form* activeForm() const { return stack_.empty() ? nullptr : stack_.back(); }
  Control* focused() const;
  bool isOpen(const Form& form) const;
  bool isVisible(const Form& form) const;
  // Presses a key on the focused control: menu shortcuts, the form's preview
  // and handlers first, then what the control itself does with the key
  // (typing keys in text boxes, Tab, Enter and Esc for buttons, calendar and
  // list navigation, check box Space).
  void press(KeyChord chord);
  void press(int keyCode) { press(plain(keyCode)); }
  // Types text into the focused text box at its caret, as the keyboard would.
  void type(const std::u16string& text);
  // Clicks a menu item of the active form by its name.
  bool clickMenu(std::u16string_view name);
  // Advances the fake clock, running due timer ticks in order.
  void advance(int ms);

 private:
  void show(Form& form);
  void defaultKeyAction(Control* target, const KeyChord& chord);
  void moveFocus(bool backwards);

  struct TimerState {
    Timer* timer;
    long long due;
  };
  std::vector<Form*> stack_;
  std::vector<Form*> hidden_;
  std::vector<TimerState> timerStates_;
  long long now_ = 0;
  std::u16string clipboard_;
  std::u16string undoText_;
  Control* undoControl_ = nullptr;
};

// Text of a message box or input prompt in test failure messages.
std::string describe(const std::vector<ShownMessage>& messages);

}  // namespace ui::headless
