// A host with no screen, for tests. Message boxes, input boxes and file
// dialogs are answered from queues; everything shown is recorded; modal
// windows run a scripted callback; keys and text are typed into the focused
// control; timers run on a fake clock; failures, the input method and the
// notification-area icon are recorded.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/headless/control_keys.h"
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
  // should close it. A modal form with no script closes at once. A script
  // may open further modal forms: they take the next scripts.
  std::deque<std::function<void(Form&)>> modalScripts;
  // Asked when the matching queue above is empty (a driver that decides as
  // it goes); unset, the empty queue's answer holds.
  std::function<Answer(const ShownMessage&)> answerMessage;
  std::function<std::optional<std::u16string>(const ShownInput&)> answerInput;
  std::function<std::optional<std::u16string>(const FileDialogOptions&, bool save)> answerFile;
  std::function<void(Form&)> runModal;

  // Records.
  std::vector<ShownMessage> messages;
  std::vector<ShownInput> prompts;
  std::vector<std::u16string> passwordPrompts;
  std::vector<FileDialogOptions> fileDialogs;
  std::vector<std::u16string> modalForms;  // names, in the order shown
  std::vector<KeyChord> sentKeys;
  std::vector<std::pair<const Control*, bool>> inputMethodChanges;  // control, open
  std::vector<Failure> failures;  // every failure reported, also when a reporter is set

  struct TrayIcon {
    std::u16string tip;
    std::function<void(TrayButton)> onPress;
  };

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
  void setFormEnabled(Form& form, bool enabled) override;
  void setFocus(Control& control) override;
  void sendKeys(const KeyChord& chord) override;
  std::u16string clipboardText() override { return edit_.clipboard; }
  void setClipboardText(const std::u16string& text) override { edit_.clipboard = text; }
  void doEvents() override {}
  void beep() override { ++beeps; }
  int beeps = 0;
  // Asks `done` again and again, giving other threads real time between
  // the questions, while the fake clock stands still: timers do not tick
  // while a test waits for real work. A time limit is real time, at most
  // kLongestRealWaitMs of it; when it passes, the fake clock moves on by the
  // whole limit (its timers tick) and the wait answers false. A wait without
  // a limit that lasts longestOpenWaitMs of real time throws
  // std::logic_error: in a test it can only be a wait that never ends.
  bool waitUntil(const std::function<bool()>& done, int timeoutMs = kNoTimeLimit) override;
  // Moves the fake clock on at once.
  void wait(int ms) override { advance(ms); }
  static constexpr int kLongestRealWaitMs = 200;
  int longestOpenWaitMs = 60000;
  void timersChanged(Form& form) override;
  void setInputMethodOpen(Control& control, bool open) override;
  void addTrayIcon(Form& form, const std::u16string& tip,
                   std::function<void(TrayButton)> onPress) override;
  void removeTrayIcon(Form& form) override;
  void reportFailure(const Failure& failure) override;

  // The user's side ---------------------------------------------------------
  Form* activeForm() const { return open_.empty() ? nullptr : open_.back().form; }
  Control* focused() const;
  bool isOpen(const Form& form) const;
  bool isVisible(const Form& form) const;
  bool isEnabled(const Form& form) const;
  // The form whose window opened this one (nullptr for the main form).
  Form* ownerOf(const Form& form) const;
  // The input method's state last asked for on the control, if ever.
  std::optional<bool> inputMethodOpen(const Control& control) const;
  // The form's notification-area icon, or nullptr.
  const TrayIcon* trayIcon(const Form& form) const;
  // A press of a mouse button on the form's icon.
  void pressTrayIcon(const Form& form, TrayButton button);
  // Presses a key on the focused control of the active form: menu
  // shortcuts, the form's preview and the control's handler first, then the
  // window's keys (Tab, Enter, Esc: ui/key_policy.h), then what the control
  // itself does with the key (control_keys.h).
  void press(KeyChord chord);
  void press(int keyCode) { press(plain(keyCode)); }
  // Types text into the focused text box at its caret, as the keyboard would.
  void type(const std::u16string& text);
  // Clicks the close box of the active form.
  void clickCloseBox();
  // Clicks a menu item of the active form, as the user would: false when the
  // item is not in that form's menu bar, is hidden or disabled, or does
  // nothing. Tests click the items the window holds by name in the code; the
  // by-name form serves runs that walk a menu they do not know.
  [[nodiscard]] bool clickMenu(MenuItem& item);
  [[nodiscard]] bool clickMenu(std::u16string_view name);
  // Advances the fake clock, running due timer ticks in order.
  void advance(int ms);
  long long clockMs() const { return now_; }

 private:
  struct OpenForm {
    Form* form;
    Form* owner;
  };
  struct TimerState {
    Timer* timer;
    long long due;
  };
  void show(Form& form, Form* owner);
  void afterKey(Form& form, Control* target, const KeyEvent& event);
  bool owns(const Form& owner, const Form& form) const;
  void forget(Form& form);
  // The active form when the user can work it (it is not disabled).
  Form* formTakingInput() const;

  std::vector<OpenForm> open_;  // in the order opened; the last is active
  std::vector<const Form*> hidden_;
  std::vector<const Form*> disabled_;
  std::vector<const Form*> closing_;
  std::vector<TimerState> timerStates_;
  std::map<const Control*, bool> inputMethod_;
  std::map<const Form*, TrayIcon> trayIcons_;
  long long now_ = 0;
  EditState edit_;
};

// Text of a message box or input prompt in test failure messages.
std::string describe(const std::vector<ShownMessage>& messages);

}  // namespace ui::headless
