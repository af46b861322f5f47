/*
 * Keeps one icon for a window in the notification area and turns the shell's callback messages
 * into button presses. show() adds or updates the icon, pressed() interprets messages that reach
 * the window, and remove() takes the icon away; shown_ decides between adding and changing. The
 * tip and handler are stored so that pressed() can add the icon again once a new taskbar announces
 * itself.
 */
#include "ui/win32/notification_icon.h"

#include <shellapi.h>

#include <algorithm>

#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

constexpr UINT kIconId = 1;

// Registering the same string gives the same number throughout the session, so the value is
// fetched once and kept.
UINT taskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

NOTIFYICONDATAW iconData(HWND window, const std::u16string& tip, UINT flags) {
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof(icon);
  icon.hWnd = window;
  icon.uID = kIconId;
  icon.uFlags = flags;
  icon.uCallbackMessage = kNotificationMessage;
  icon.hIcon = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICON));
  if (icon.hIcon == nullptr) icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  // The structure starts zeroed, so copying at most one unit less than szTip holds leaves the
  // terminator in place; a longer tip is cut.
  const size_t length = std::min(tip.size(), std::size(icon.szTip) - 1);
  std::copy_n(wide(tip), length, icon.szTip);
  return icon;
}

}  // namespace

Win32Status NotificationIcon::show(const std::u16string& tip,
                                   std::function<void(TrayButton)> onPress) {
  tip_ = tip;
  onPress_ = std::move(onPress);
  taskbarCreatedMessage();  // registered before the taskbar can send it
  NOTIFYICONDATAW icon = iconData(window_, tip_, NIF_MESSAGE | NIF_ICON | NIF_TIP);
  // A failed call leaves shown_ as it was, though the new tip and handler are already stored.
  if (Shell_NotifyIconW(shown_ ? NIM_MODIFY : NIM_ADD, &icon)) {
    shown_ = true;
    return {};
  }
  return Win32Status::lastError("Shell_NotifyIconW");
}

void NotificationIcon::remove() {
  if (!shown_) return;
  NOTIFYICONDATAW icon = iconData(window_, tip_, 0);
  Shell_NotifyIconW(NIM_DELETE, &icon);
  shown_ = false;
}

std::optional<TrayButton> NotificationIcon::pressed(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!shown_) return std::nullopt;
  if (message == taskbarCreatedMessage()) {
    // The new taskbar does not know the icon, so show() has to take the NIM_ADD path; NIM_MODIFY
    // would fail.
    shown_ = false;
    (void)show(tip_, onPress_);  // no icon again only when the new taskbar refuses it
    return std::nullopt;
  }
  if (message != kNotificationMessage || wParam != kIconId) return std::nullopt;
  // No other callback version is requested, so lParam carries the mouse message and wParam the
  // icon's id.
  switch (LOWORD(lParam)) {
    case WM_LBUTTONDOWN:
      return TrayButton::Left;
    case WM_RBUTTONDOWN:
      return TrayButton::Right;
    default:
      return std::nullopt;
  }
}

}  // namespace ui::win32
