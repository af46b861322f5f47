/*
 * Ties one model control to one native child window. create makes the window from the values of
 * createArgs, lets created finish it, and then subclasses it. After that, mirror carries single
 * property changes from the model to the window, while subclassProc brings key-downs and focus
 * changes back to the form. The object's address is the subclass data, so it must stay alive and
 * in place as long as its windows exist.
 */
#include "ui/win32/native_control.h"

#include <commctrl.h>

#include <vector>

#include "ui/win32/callback_boundary.h"
#include "ui/win32/dpi.h"
#include "ui/win32/form_window.h"
#include "ui/win32/key_events.h"
#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

// The id and the procedure together name the subclass, so removal must use the same pair as
// installation.
constexpr UINT_PTR kSubclassId = 1;

// The characters TranslateMessage already queued for the key being handled.
// They are taken out before the form sees the key, because a handler may run
// a nested message loop (a modal form) that would deliver them before the
// key's fate is known. They go back only when the key was not swallowed.
class QueuedChars {
 public:
  explicit QueuedChars(HWND window) : window_(window) {
    // Two ranges are needed because WM_SYSKEYDOWN and WM_SYSKEYUP lie between them; a single span
    // would also remove later key messages from the queue.
    take(WM_CHAR, WM_DEADCHAR);
    take(WM_SYSCHAR, WM_SYSDEADCHAR);
  }
  void putBack() const {
    for (const MSG& m : chars_) PostMessageW(window_, m.message, m.wParam, m.lParam);
  }

 private:
  void take(UINT first, UINT last) {
    MSG m;
    while (PeekMessageW(&m, window_, first, last, PM_REMOVE | PM_NOYIELD)) chars_.push_back(m);
  }
  HWND window_;
  std::vector<MSG> chars_;
};

}  // namespace

// Position and size are scaled separately and then added, so rounding never makes the width depend
// on where the control stands.
RECT NativeControl::scaledRect() const {
  const Rect& b = control_.bounds();
  const int x = scaleToDpi(b.x, dpi_);
  const int y = scaleToDpi(b.y, dpi_);
  return {x, y, x + scaleToDpi(b.width, dpi_),
          y + scaleToDpi(b.height, dpi_) + scaleToDpi(extraHeight(), dpi_)};
}

Win32Status NativeControl::create(HWND parent, int index, HFONT font, int dpi) {
  // Set before scaledRect runs, which reads it.
  dpi_ = dpi;
  const CreateArgs args = createArgs();
  DWORD style = WS_CHILD | args.style;
  if (control_.visible()) style |= WS_VISIBLE;
  if (!control_.enabled()) style |= WS_DISABLED;
  if (control_.tabStop && control_.kind() != Control::Kind::Label) style |= WS_TABSTOP;
  const RECT rect = scaledRect();
  const std::u16string text = args.withText ? control_.text() : std::u16string();
  const int id = kFirstControlId + index;
  // For a child window the menu parameter carries the control id, here kFirstControlId plus the
  // index.
  window_ = CreateWindowExW(args.exStyle, args.className, wide(text), style, rect.left, rect.top,
                            rect.right - rect.left, rect.bottom - rect.top, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) return Win32Status::lastError("CreateWindowExW(control)");
  // The default, set before created() runs; the comparison further down handles a control whose
  // focus window is a different one.
  focusWindow_ = window_;
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(font, dpi)), FALSE);
  // Runs before the subclass is installed, so messages it causes in this window do not pass
  // through handleSubclassed.
  created();
  const auto data = reinterpret_cast<DWORD_PTR>(this);
  if (!SetWindowSubclass(window_, subclassProc, kSubclassId, data)) {
    return Win32Status::lastError("SetWindowSubclass");
  }
  if (focusWindow_ != window_ &&
      !SetWindowSubclass(focusWindow_, subclassProc, kSubclassId, data)) {
    return Win32Status::lastError("SetWindowSubclass(focus window)");
  }
  return {};
}

void NativeControl::mirror(Property property) {
  switch (property) {
    case Property::Visible:
      // SW_SHOWNA shows the window without activating it.
      ShowWindow(window_, control_.visible() ? SW_SHOWNA : SW_HIDE);
      return;
    case Property::Enabled:
      EnableWindow(window_, control_.enabled() ? TRUE : FALSE);
      return;
    case Property::Bounds: {
      const RECT r = scaledRect();
      MoveWindow(window_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
      return;
    }
    default:
      mirrorOwn(property);
      return;
  }
}

// The new dpi must be stored first, because mirroring the bounds computes the rectangle from it.
void NativeControl::rescale(int dpi, HFONT font) {
  dpi_ = dpi;
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(fontFor(font, dpi)), FALSE);
  mirror(Property::Bounds);
}

void NativeControl::mirrorOwn(Property property) {
  if (property == Property::Text) mirrorWindowText();
}

void NativeControl::mirrorWindowText() {
  // Equal text is not written again; in an edit, setting the text would throw the caret back to
  // the start.
  if (windowText(window_) != control_.text()) SetWindowTextW(window_, wide(control_.text()));
}

LRESULT NativeControl::ownKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              const KeyEvent&) {
  return DefSubclassProc(window, message, wParam, lParam);
}

// Offers the key to the form first. If the form takes it, the characters held in chars are dropped
// with that local, so a swallowed key types nothing. Otherwise they are posted back in their old
// order and the key goes on to ownKey.
LRESULT NativeControl::keyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool sent = isSentKey();  // before any peek replaces the message's extra info
  QueuedChars chars(window);
  const KeyEvent event = keyEventFor(wParam);
  refreshModel();
  if (form_.keyDown(&control_, event, sent)) return 0;
  chars.putBack();
  // A handler run by the form may have destroyed the window, even though the key was not taken.
  if (!IsWindow(window)) return 0;
  return ownKey(window, message, wParam, lParam, event);
}

LRESULT NativeControl::handleSubclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return keyDown(window, message, wParam, lParam);
    case WM_SETFOCUS: {
      // The default handling comes first, so the control has finished taking the focus before the
      // form hears of it.
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      // A drop-down combo passes the focus on to its edit: announce it once, there.
      if (window == focusWindow_) form_.gotFocus(control_);
      return result;
    }
    case WM_NCDESTROY:
      // The subclass must be removed before the window is gone; the message is then still passed
      // on below.
      RemoveWindowSubclass(window, subclassProc, kSubclassId);
      break;
    default:
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK NativeControl::subclassProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& self = *reinterpret_cast<NativeControl*>(data);
  return callbackBoundary(
      &self.control_.form(), [&] { return self.handleSubclassed(window, message, wParam, lParam); },
      [&] { return DefSubclassProc(window, message, wParam, lParam); });
}

}  // namespace ui::win32
