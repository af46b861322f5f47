// A form's icon in the notification area (Shell_NotifyIconW): the window's
// own icon with a tip; presses of the left and right mouse buttons on it come
// to the form's window as kNotificationMessage and go to the handler. When
// Explorer starts again the icon is added again.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/host.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

inline constexpr UINT kNotificationMessage = WM_APP + 1;

class NotificationIcon {
 public:
  explicit NotificationIcon(HWND window) : window_(window) {}
  ~NotificationIcon() { remove(); }
  NotificationIcon(const NotificationIcon&) = delete;
  NotificationIcon& operator=(const NotificationIcon&) = delete;

  // Adds the icon, or changes the tip and handler of the one shown.
  [[nodiscard]] Win32Status show(const std::u16string& tip,
                                 std::function<void(TrayButton)> onPress);
  void remove();
  bool shown() const { return shown_; }

  // The button pressed, when `message` is a press on this icon; re-adds the
  // icon when the message says the taskbar was made again.
  std::optional<TrayButton> pressed(UINT message, WPARAM wParam, LPARAM lParam);
  const std::function<void(TrayButton)>& onPress() const { return onPress_; }

 private:
  HWND window_;
  std::u16string tip_;
  std::function<void(TrayButton)> onPress_;
  bool shown_ = false;
};

}  // namespace ui::win32
