// A top-level window of a program under test, seen from outside its process:
// its controls are found by control id, read with WM_GETTEXT, and worked
// with the keyboard and the menu bar like a user does.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "keyboard.h"

namespace e2e {

// A form's controls have the ids kFirstControlId + their index in the form.
inline constexpr int kFirstControlId = 1000;

class ProgramWindow {
 public:
  // The visible top-level window of `process` with `caption`, once it shows.
  static std::optional<ProgramWindow> waitFor(const Process& process, std::wstring_view caption,
                                              DWORD timeoutMs = kDefaultWaitMs);

  HWND handle() const { return window_; }
  bool exists() const { return IsWindow(window_) != FALSE; }

  HWND control(int index) const;
  std::u16string text(int index) const;
  // The lines of the list box at `index`, in order.
  std::vector<std::u16string> listItems(int index) const;
  bool isVisible(int index) const;
  // The index of the control that has the keyboard focus, or -1 when the
  // focus is on no control of this window.
  int focusedControl() const;
  // The date selected in the month calendar at `index`.
  std::optional<SYSTEMTIME> calendarDate(int index) const;

  // Brings the window to the front and sends the key or text to its focus,
  // then waits until the program has handled it.
  void press(const Key& key);
  void type(std::u16string_view text);

  // Chooses the menu item as a click on it does; false when there is no such item.
  [[nodiscard]] bool chooseMenu(std::initializer_list<std::u16string_view> captions);

  // Asks the window to close, as its close box does.
  void close();

 private:
  ProgramWindow(HWND window, HANDLE process) : window_(window), process_(process) {}
  void bringToFront();
  void settle() const;

  HWND window_;
  HANDLE process_;
};

}  // namespace e2e
