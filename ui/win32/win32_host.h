// The Win32 host: shows the control model with real Win32 windows and
// controls (edit, list box, combo box, buttons, static text, month calendar,
// menus), so Windows screen readers read them natively.
//
// Modal forms and dialogs run nested message loops; the main form runs the
// program's loop until it closes. A modal form is owned by the newest
// visible form, which stays disabled while it is open; the timers of every
// window tick in whichever loop is running. A window or dialog that cannot be created
// throws std::system_error from the Host call that wanted it, into the
// calling handler's guard. Child controls have the ids described in
// native_control.h.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"
#include "ui/win32/gui_font.h"

namespace ui::win32 {

class FormWindow;

class Win32Host final : public Host {
 public:
  Win32Host();
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  Answer messageBox(const std::u16string& text, Buttons buttons, Icon icon,
                    const std::u16string& title) override;
  std::optional<std::u16string> passwordBox(const std::u16string& prompt,
                                            const std::u16string& title) override;
  std::optional<std::u16string> inputBox(const std::u16string& prompt, const std::u16string& title,
                                         const std::u16string& defaultText,
                                         DefaultText how = DefaultText::Selected) override;
  std::optional<std::u16string> openFileDialog(const FileDialogOptions& options) override;
  std::optional<std::u16string> saveFileDialog(const FileDialogOptions& options) override;
  void showModal(Form& form) override;
  void runMain(Form& form) override;
  void closeForm(Form& form) override;
  void setFormVisible(Form& form, bool visible) override;
  void setFormEnabled(Form& form, bool enabled) override;
  void setFocus(Control& control) override;
  void sendKeys(const KeyChord& chord) override;
  std::u16string clipboardText() override;
  void setClipboardText(const std::u16string& text) override;
  void doEvents() override;
  void beep() override;
  // Sleeps in MsgWaitForMultipleObjectsEx between checks. Ends early, false,
  // when the program is asked to end (the quit stays for the main loop).
  bool waitUntil(const std::function<bool()>& done, int timeoutMs = kNoTimeLimit) override;
  void timersChanged(Form& form) override;
  void setInputMethodOpen(Control& control, bool open) override;
  void addTrayIcon(Form& form, const std::u16string& tip,
                   std::function<void(TrayButton)> onPress) override;
  void removeTrayIcon(Form& form) override;

  // The native windows of an open form and its controls (nullptr when the
  // form is not open), for drivers and checks.
  HWND formWindow(const Form& form) const;
  HWND controlWindow(const Control& control) const;
  // The forms' font for a screen of this DPI.
  HFONT fontFor(int dpi);

 private:
  friend class FormWindow;
  std::unique_ptr<FormWindow> open(Form& form, HWND owner);
  void forget(FormWindow& window);  // the window is gone
  FormWindow* find(const Form& form) const;
  FormWindow* findByWindow(HWND window) const;
  // True when `window` is owned by `owner`, directly or through other forms.
  bool owns(const FormWindow& owner, const FormWindow& window) const;
  // The owner for a new modal form or dialog: the newest visible form.
  HWND activeWindow() const;
  // Runs the messages waiting now; false when one of them was the quit.
  bool runPendingMessages();
  // A key press or mouse click of the user, about to be handled: a new action.
  void noteUserAction(const MSG& message);
  const GuiFont& guiFont(int dpi);

  std::map<int, GuiFont> fonts_;   // by DPI
  std::vector<FormWindow*> open_;  // in the order opened
};

}  // namespace ui::win32
