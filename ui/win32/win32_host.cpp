/*
 * Runs forms as Win32 windows: it opens them, pumps their messages, closes them and passes
 * dialogs, focus, keys and clipboard on to helpers. open_ lists the form windows in the order they
 * were opened, as raw pointers; lookups by form or handle and the choice of a dialog's owner all
 * go through it. showModal() and runMain() each hold the window object they open until they
 * return. Every loop here calls noteUserAction() before dispatching, and an inner loop that meets
 * WM_QUIT posts it again, so the quit travels outwards to runMain().
 */
#include "ui/win32/win32_host.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "ui/win32/clipboard.h"
#include "ui/win32/dpi.h"
#include "ui/win32/file_dialogs.h"
#include "ui/win32/form_window.h"
#include "ui/win32/input_box.h"
#include "ui/win32/input_method.h"
#include "ui/win32/key_events.h"
#include "ui/win32/message_box.h"
#include "ui/win32/send_keys.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

Win32Host::Win32Host() {
  // Registers the window classes the native controls are created from, the month calendar's among
  // them, so this has to come before the first form is opened.
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_DATE_CLASSES;
  // A failure here shows as a failure to create the first calendar.
  InitCommonControlsEx(&controls);
}

Win32Host::~Win32Host() = default;

// Builds the font on the first request for a dpi and hands out the same one afterwards, so windows
// at equal dpi share it.
const GuiFont& Win32Host::guiFont(int dpi) {
  auto it = fonts_.find(dpi);
  if (it == fonts_.end()) it = fonts_.emplace(dpi, createGuiFont(dpi)).first;
  return it->second;
}

HFONT Win32Host::fontFor(int dpi) {
  return fontHandle(guiFont(dpi));
}

// The caller owns the window. open_ keeps a bare pointer, which forget() must take out before the
// object is gone. When creation fails the exception leaves before anything is listed.
std::unique_ptr<FormWindow> Win32Host::open(Form& form, HWND owner) {
  std::unique_ptr<FormWindow> window;
  throwIfFailed(FormWindow::create(*this, form, owner, window));
  open_.push_back(window.get());
  return window;
}

void Win32Host::forget(FormWindow& window) {
  std::erase(open_, &window);
}

// A closed window can stay listed while the frame that opened it is still returning. Skipping it
// lets the same form be opened again meanwhile.
FormWindow* Win32Host::find(const Form& form) const {
  for (FormWindow* window : open_) {
    if (&window->form() == &form && window->isOpen()) return window;
  }
  return nullptr;
}

FormWindow* Win32Host::findByWindow(HWND hwnd) const {
  for (FormWindow* window : open_) {
    if (window->window() == hwnd) return window;
  }
  return nullptr;
}

// The most recently opened form that is still visible, which need not be the window Windows calls
// active. Null when there is none, and a dialog then gets no owner.
HWND Win32Host::activeWindow() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
    if ((*it)->isOpen() && IsWindowVisible((*it)->window())) return (*it)->window();
  }
  return nullptr;
}

HWND Win32Host::formWindow(const Form& form) const {
  const FormWindow* window = find(form);
  return window != nullptr ? window->window() : nullptr;
}

HWND Win32Host::controlWindow(const Control& control) const {
  const FormWindow* window = find(control.form());
  return window != nullptr ? window->controlWindow(control) : nullptr;
}

// --- dialogs ---------------------------------------------------------------

Answer Win32Host::messageBox(const std::u16string& text, Buttons buttons, Icon icon,
                             const std::u16string& title) {
  return showMessageBox(activeWindow(), text, buttons, icon, title);
}

std::optional<std::u16string> Win32Host::inputBox(const std::u16string& prompt,
                                                  const std::u16string& title,
                                                  const std::u16string& defaultText,
                                                  DefaultText how) {
  // A dialog scales its font itself: the face and point size are what it needs.
  return showInputBox(activeWindow(), guiFont(systemDpi()), prompt, title, defaultText,
                      how == DefaultText::Selected);
}

std::optional<std::u16string> Win32Host::passwordBox(const std::u16string& prompt,
                                                     const std::u16string& title) {
  return showInputBox(activeWindow(), guiFont(systemDpi()), prompt, title, u"", true, true);
}

std::optional<std::u16string> Win32Host::openFileDialog(const FileDialogOptions& options) {
  return showOpenDialog(activeWindow(), options);
}

std::optional<std::u16string> Win32Host::saveFileDialog(const FileDialogOptions& options) {
  return showSaveDialog(activeWindow(), options);
}

// --- forms and message loops -------------------------------------------------

void Win32Host::showModal(Form& form) {
  if (find(form) != nullptr) return;  // already open: it cannot be shown twice
  // Taken before open(), which adds the new window to the list that activeWindow() searches.
  const HWND owner = activeWindow();
  const std::unique_ptr<FormWindow> window = open(form, owner);
  form.runHandler(u"", u"load", [&] { form.load(); });
  // The load handler may already have closed the form; then nothing is shown and the owner is not
  // disabled.
  if (window->isOpen()) {
    window->disableOwner();
    window->show();
    MSG message;
    while (window->isOpen()) {
      // -1 is an error and 0 is WM_QUIT. Both leave the loop with the form possibly still open,
      // which the closeForm() below deals with.
      const BOOL got = GetMessageW(&message, nullptr, 0, 0);
      if (got == -1) break;
      if (got == 0) {
        // The program is ending: leave the quit for the outer loop.
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      noteUserAction(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (window->isOpen()) closeForm(form);
  }
  // Looked up again by handle, because the owner may have left the list while the loop ran.
  if (FormWindow* ownerWindow = findByWindow(owner)) ownerWindow->focusReturned();
  // The window object goes here, after every frame of its own procedures has
  // returned.
}

void Win32Host::runMain(Form& form) {
  const std::unique_ptr<FormWindow> window = open(form, nullptr);
  // Set before load runs: a form that closes itself while loading must still post the quit, or the
  // loop below would wait for a message that never comes.
  window->setQuitsOnDestroy();
  form.runHandler(u"", u"load", [&] { form.load(); });
  if (window->isOpen()) window->show();
  MSG message;
  // Ends with the WM_QUIT the main window posts as it goes.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    noteUserAction(message);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // True when the loop ended for a reason other than this window's destruction, such as a quit
  // posted elsewhere. The form still gets its closing() call.
  if (window->isOpen()) {
    closeForm(form);
    // Its own quit message is not for any later loop.
    PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
}

// Climbs from the window through its owners. If A owns B and B owns C, owns(A, C) finds that C's
// owner is B, moves to B, and matches A. A window does not own itself, and the climb ends at an
// owner that is not in open_.
bool Win32Host::owns(const FormWindow& owner, const FormWindow& window) const {
  for (const FormWindow* w = &window; w != nullptr; w = findByWindow(w->owner())) {
    if (w->owner() == owner.window()) return true;
  }
  return false;
}

// Closes a form together with the forms it owns, by recursion. Nothing happens when the form is
// not open or beginClose() returns false.
void Win32Host::closeForm(Form& form) {
  FormWindow* window = find(form);
  if (window == nullptr || !window->beginClose()) return;
  // The forms it owns go first, newest first, each hearing closing(): Windows
  // would otherwise destroy their windows with it, unasked.
  for (size_t i = open_.size(); i-- > 0;) {
    // The index is tested again because a nested close or its handlers may have shortened open_.
    // With main, A and B listed, where main owns A and A owns B, closing main closes B, then A,
    // and skips main itself.
    if (i < open_.size() && open_[i] != window && owns(*window, *open_[i])) {
      closeForm(open_[i]->form());
    }
  }
  // Runs before destroy(), so the handler still finds the form's window and controls in place.
  form.runHandler(u"", u"closing", [&] { form.closing(); });
  window->destroy();
}

void Win32Host::setFormVisible(Form& form, bool visible) {
  if (FormWindow* window = find(form)) window->setVisible(visible);
}

void Win32Host::setFormEnabled(Form& form, bool enabled) {
  FormWindow* window = find(form);
  if (window == nullptr) return;
  EnableWindow(window->window(), enabled ? TRUE : FALSE);
  // Back from the other program: the user goes on in this window.
  if (enabled) SetForegroundWindow(window->window());
}

void Win32Host::beep() {
  MessageBeep(MB_OK);
}

// Handles what is queued without waiting. Returns false as soon as a quit turns up; reading on
// after posting it again would only fetch the same quit once more.
bool Win32Host::runPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that owns it
      return false;
    }
    noteUserAction(message);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

// Calls userActed() for real key and mouse presses, before the message is dispatched, so handlers
// run with the action already noted. Keys that isSentKey() recognises do not count, so a handler's
// own sendKeys() does not pass for the user.
void Win32Host::noteUserAction(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!isSentKey()) userActed();
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      userActed();
      break;
    default:
      break;
  }
}

// The result can be dropped: a quit has been posted again and reaches the enclosing loop.
void Win32Host::doEvents() {
  runPendingMessages();
}

// Waits while the program stays responsive, so handlers run inside this call and may change state
// the caller relies on. `done` is asked after each round of messages and once more before giving
// up; with a limit of 0 it is asked exactly once.
bool Win32Host::waitUntil(const std::function<bool()>& done, int timeoutMs) {
  // How often `done` is asked when no message comes.
  constexpr ULONGLONG kCheckEveryMs = 50;
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    // The program is ending, so there is no more waiting: the answer is whatever `done` says now.
    if (!runPendingMessages()) return done();
    if (done()) return true;
    ULONGLONG sleep = kCheckEveryMs;
    if (timeoutMs != kNoTimeLimit) {
      const ULONGLONG waited = GetTickCount64() - start;
      // Tested before the subtraction below, whose unsigned result would otherwise wrap to a huge
      // number. With a limit of 120 ms and no messages the sleeps are about 50, 50 and 20 ms.
      if (waited >= static_cast<ULONGLONG>(timeoutMs)) return false;
      sleep = std::min(sleep, static_cast<ULONGLONG>(timeoutMs) - waited);
    }
    // MWMO_INPUTAVAILABLE also wakes for input that was already seen but not removed; without it
    // such a message would sit out the whole sleep.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(sleep), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

void Win32Host::timersChanged(Form& form) {
  if (FormWindow* window = find(form)) window->timersChanged();
}

// --- notification icon, input method -------------------------------------------

void Win32Host::addTrayIcon(Form& form, const std::u16string& tip,
                            std::function<void(TrayButton)> onPress) {
  FormWindow* window = find(form);
  // Adding an icon needs a window to receive its messages, so a form that is not open is a
  // caller's error here, while removeTrayIcon() quietly ignores one.
  if (window == nullptr) throw std::logic_error("a tray icon for a form that is not open");
  window->showTrayIcon(tip, std::move(onPress));
}

void Win32Host::removeTrayIcon(Form& form) {
  if (FormWindow* window = find(form)) window->removeTrayIcon();
}

void Win32Host::setInputMethodOpen(Control& control, bool open) {
  const FormWindow* window = find(control.form());
  const NativeControl* native = window != nullptr ? window->nativeOf(control) : nullptr;
  // Applied to the window that takes the typing: for a drop-down combo box that is its inner edit,
  // not the combo itself.
  if (native != nullptr) setInputMethodOpenFor(native->focusWindow(), open);
}

// --- focus, keys, clipboard ----------------------------------------------------

void Win32Host::setFocus(Control& control) {
  if (FormWindow* window = find(control.form())) window->focus(control);
}

void Win32Host::sendKeys(const KeyChord& chord) {
  sendKeysToFocus(chord);
}

std::u16string Win32Host::clipboardText() {
  return readClipboardText(activeWindow());
}

void Win32Host::setClipboardText(const std::u16string& text) {
  writeClipboardText(activeWindow(), text);
}

}  // namespace ui::win32
