/*
 * Ties one form of the model to a native top-level window and its child controls. Changes in the
 * model arrive through the observer methods and are written to the controls while mirroring_ is
 * set, so the notifications those writes cause are dropped. User input comes in through windowProc
 * and handleMessage, which pass commands, keys, timer ticks and focus changes on to the form. The
 * object must be built through create, and its window_ is valid from WM_NCCREATE until
 * WM_NCDESTROY; many methods test it because a handler may close the form.
 */
#include "ui/win32/form_window.h"

#include <commctrl.h>

#include "ui/win32/callback_boundary.h"
#include "ui/win32/dpi.h"
#include "ui/win32/key_events.h"
#include "ui/win32/mirroring_scope.h"
#include "ui/win32/wide_text.h"
#include "ui/win32/win32_host.h"

namespace ui::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"DayleafForm";
constexpr UINT_PTR kFirstTimerId = 1;

[[nodiscard]] Win32Status registerFormClass(WNDPROC procedure) {
  // The class is registered once per process, on the first call. Later forms get the stored
  // result, a failure included, and their procedure argument is not looked at.
  static const Win32Status registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFormClass;
    if (RegisterClassExW(&windowClass) == 0) return Win32Status::lastError("RegisterClassExW");
    return Win32Status{};
  }();
  return registered;
}

// Centred over the owner; the main form goes where the system puts windows.
POINT windowPosition(HWND owner, int width, int height) {
  RECT ownerRect;
  if (owner == nullptr || !GetWindowRect(owner, &ownerRect)) return {CW_USEDEFAULT, CW_USEDEFAULT};
  // An owner spanning 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350. A window
  // larger than its owner sticks out evenly on both sides.
  return {ownerRect.left + (ownerRect.right - ownerRect.left - width) / 2,
          ownerRect.top + (ownerRect.bottom - ownerRect.top - height) / 2};
}

}  // namespace

FormWindow::FormWindow(Win32Host& host, Form& form, HWND owner)
    : host_(host), form_(form), owner_(owner) {}

FormWindow::~FormWindow() {
  if (window_ != nullptr) destroy();
}

// The order matters: the class must exist before the window, and the window before its children.
// The model is attached only once all controls exist, and timers start last. On an early return
// the destructor of the half-built object destroys any window already made, and out stays
// untouched.
Win32Status FormWindow::create(Win32Host& host, Form& form, HWND owner,
                               std::unique_ptr<FormWindow>& out) {
  std::unique_ptr<FormWindow> created(new FormWindow(host, form, owner));
  if (Win32Status status = registerFormClass(windowProc); !status.ok()) return status;
  if (Win32Status status = created->createWindow(); !status.ok()) return status;
  if (Win32Status status = created->createControls(); !status.ok()) return status;
  created->attachToModel();
  created->timersChanged();
  out = std::move(created);
  return {};
}

Win32Status FormWindow::createWindow() {
  style_ = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
           (owner_ == nullptr ? WS_MINIMIZEBOX : 0);
  exStyle_ = owner_ == nullptr ? 0 : WS_EX_DLGMODALFRAME;
  if (Win32Status status = buildMenuBar(form_.menuBar(), menuBar_); !status.ok()) return status;
  // The final screen is not known yet, so the owner's DPI, or the system's, serves as a first
  // guess; it is checked again once the window exists.
  dpi_ = owner_ != nullptr ? windowDpi(owner_) : systemDpi();
  const RECT frame =
      frameForClient(form_.width, form_.height, style_, menuBar_.menu != nullptr, exStyle_, dpi_);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const POINT at = windowPosition(owner_, width, height);
  // The last argument hands this object to windowProc, which stores the handle in window_ during
  // WM_NCCREATE. That is why window_ is already usable below though it is not assigned here.
  HWND window =
      CreateWindowExW(exStyle_, kFormClass, wide(form_.caption()), style_, at.x, at.y, width,
                      height, owner_, menuBar_.menu.get(), GetModuleHandleW(nullptr), this);
  if (window == nullptr) return Win32Status::lastError("CreateWindowExW(form)");
  menuBar_.menu.release();  // the window owns its menu bar now
  // Placed on a screen of another DPI than its owner's: sized for that one.
  if (const int shown = windowDpi(window_); shown != dpi_) {
    dpi_ = shown;
    fitClientSize();
  }
  return {};
}

Win32Status FormWindow::createControls() {
  const auto& controls = form_.controls();
  const HFONT font = host_.fontFor(dpi_);
  controls_.reserve(controls.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    // Kept even when its creation fails: its window may exist and point to it.
    controls_.push_back(makeNativeControl(*controls[i], *this));
    Win32Status status;
    {
      // Creating a control can already send notifications to this window. Under the scope they
      // count as echoes and do not reach the model.
      const MirroringScope mirroring(mirroring_);
      status = controls_.back()->create(window_, static_cast<int>(i), font, dpi_);
    }
    if (!status.ok()) return status;
  }
  return {};
}

void FormWindow::attachToModel() {
  for (Control* control : form_.controls()) control->observer = this;
  form_.menuBar().observer = this;
  form_.onCaptionChanged = [this] {
    if (window_ != nullptr) SetWindowTextW(window_, wide(form_.caption()));
  };
}

// An observer is cleared only where it is still this window, so one set by somebody else survives.
void FormWindow::detachFromModel() {
  for (Control* control : form_.controls()) {
    if (control->observer == this) control->observer = nullptr;
  }
  if (form_.menuBar().observer == this) form_.menuBar().observer = nullptr;
  form_.onCaptionChanged = nullptr;
}

HWND FormWindow::controlWindow(const Control& control) const {
  const NativeControl* native = nativeOf(control);
  return native != nullptr ? native->window() : nullptr;
}

NativeControl* FormWindow::nativeOf(const Control& control) const {
  for (const auto& native : controls_) {
    if (&native->control() == &control) return native.get();
  }
  return nullptr;
}

// The inverse of the numbering in createControls: the id less kFirstControlId is the position in
// controls_. Ids outside the list, such as those of foreign windows, give nullptr.
NativeControl* FormWindow::nativeById(int id) const {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(controls_.size())) return nullptr;
  return controls_[static_cast<size_t>(index)].get();
}

// --- showing, focus and closing ---------------------------------------------

void FormWindow::disableOwner() {
  // The flag records that this window did the disabling, so a second call does nothing and destroy
  // re-enables the owner only if it was disabled from here.
  if (owner_ == nullptr || ownerDisabled_) return;
  EnableWindow(owner_, FALSE);
  ownerDisabled_ = true;
}

void FormWindow::show() {
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetForegroundWindow(window_);
  Control* first = pendingFocus_ != nullptr ? pendingFocus_ : form_.initialFocus();
  // Cleared before focus is called, because focus may set it again if the window is still not
  // visible.
  pendingFocus_ = nullptr;
  if (first != nullptr) focus(*first);
}

void FormWindow::setVisible(bool visible) {
  ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
  if (!visible) return;
  SetForegroundWindow(window_);
  if (Control* waiting = pendingFocus_) {
    pendingFocus_ = nullptr;
    focus(*waiting);
  }
}

// The model normally learns of the move from WM_SETFOCUS, through gotFocus, and not from here. It
// is told directly only where no such message would come in time. Requests for hidden or disabled
// controls are dropped, and while the window is hidden only the latest request is kept.
void FormWindow::focus(Control& control) {
  NativeControl* native = nativeOf(control);
  if (native == nullptr || !control.visible() || !control.enabled()) return;
  if (!IsWindowVisible(window_)) {
    pendingFocus_ = &control;  // loading or hidden: focus it when shown
    return;
  }
  if (GetFocus() == native->focusWindow() || !IsWindowEnabled(window_)) {
    // Already there, or a modal form is above: the model moves now, the
    // native focus follows when this window is active again. A control that
    // already has the focus hears nothing, as on screen.
    if (form_.focused() != &control) form_.controlGotFocus(control);
    return;
  }
  SetFocus(native->focusWindow());  // its WM_SETFOCUS tells the model
}

void FormWindow::focusReturned() {
  // The window may have been closed or hidden while the modal form was open; then there is nothing
  // to give the focus to.
  if (window_ == nullptr || !IsWindowVisible(window_)) return;
  SetActiveWindow(window_);
  Control* target = form_.focusToRestore();
  if (target == nullptr) return;
  // Activation may have put the native focus back already; the control
  // still hears that the focus has come back to it.
  NativeControl* native = nativeOf(*target);
  if (native != nullptr && GetFocus() == native->focusWindow()) {
    form_.controlGotFocus(*target);
    return;
  }
  focus(*target);
}

// Puts the native focus back where the model says it is, after activation or when the window
// itself received it. SetFocus delivers WM_SETFOCUS before it returns, so the flag covers exactly
// that message. False means there was no visible, enabled control to take the focus.
bool FormWindow::restoreFocus() {
  Control* control = form_.focused();
  NativeControl* native = control != nullptr ? nativeOf(*control) : nullptr;
  if (native == nullptr || !IsWindowVisible(native->window()) ||
      !IsWindowEnabled(native->window())) {
    return false;
  }
  restoringFocus_ = true;
  SetFocus(native->focusWindow());
  restoringFocus_ = false;
  return true;
}

void FormWindow::gotFocus(Control& control) {
  // Returning to the program is no new focus for the same control. If the focus lands on a
  // different one, the model is still told.
  if (restoringFocus_ && form_.focused() == &control) return;
  form_.controlGotFocus(control);
}

bool FormWindow::beginClose() {
  // The flag is never reset, so a second request, for example from a handler running during the
  // close, gets false.
  if (closing_ || window_ == nullptr) return false;
  closing_ = true;
  return true;
}

void FormWindow::destroy() {
  // Re-enabled before the window goes, so Windows activates the owner
  // rather than some other program.
  if (ownerDisabled_) {
    EnableWindow(owner_, TRUE);
    ownerDisabled_ = false;
  }
  // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, and the latter sets window_
  // to null. A second call therefore finds nothing left to destroy.
  if (window_ != nullptr) DestroyWindow(window_);
}

// --- keys ------------------------------------------------------------------

bool FormWindow::keyDown(Control* target, KeyEvent event, bool sentByProgram) {
  // The form's handlers see the key first and may consume it; only then do the standard keys
  // apply. A key sent by the program skips the handlers and goes straight to the standard
  // handling. True means the key is used up and must not go on to the native control.
  if (!sentByProgram && form_.dispatchKey(target, event)) return true;
  if (window_ == nullptr) return true;  // the key closed the form
  return form_.applyStandardKey(target, event);
}

// --- model → native ----------------------------------------------------------

void FormWindow::controlChanged(Control& control, Property property) {
  NativeControl* native = nativeOf(control);
  if (native == nullptr || window_ == nullptr) return;
  // Set for the whole write, so that onCommand and WM_NOTIFY ignore what the control reports about
  // it.
  const MirroringScope mirroring(mirroring_);
  native->mirror(property);
}

void FormWindow::refreshSelection(Control& control) {
  if (NativeControl* native = nativeOf(control)) native->refreshModel();
}

void FormWindow::menuChanged(MenuItem&) {
  if (window_ == nullptr) return;
  throwIfFailed(installMenuBar());
}

// Builds the new bar completely before touching the window, so a failure in building or in SetMenu
// leaves the old one working. SetMenu does not destroy the bar it replaces, hence the DestroyMenu.
// menuBar_ is replaced last, as it also resolves command ids to items and must match the bar on
// show.
Win32Status FormWindow::installMenuBar() {
  NativeMenuBar rebuilt;
  if (Win32Status status = buildMenuBar(form_.menuBar(), rebuilt); !status.ok()) return status;
  HMENU old = GetMenu(window_);
  const bool hadMenu = old != nullptr;
  if (!SetMenu(window_, rebuilt.menu.get())) return Win32Status::lastError("SetMenu");
  rebuilt.menu.release();  // the window owns it now
  if (old != nullptr) DestroyMenu(old);
  menuBar_ = std::move(rebuilt);
  // A bar that appears or disappears changes the height left for the client area, so the window is
  // resized to keep the form's own size. Swapping one bar for another needs no resize.
  if (hadMenu != (GetMenu(window_) != nullptr)) fitClientSize();
  DrawMenuBar(window_);
  return {};
}

void FormWindow::fitClientSize() {
  const RECT frame = frameForClient(form_.width, form_.height, style_, GetMenu(window_) != nullptr,
                                    exStyle_, dpi_);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Controls are rescaled under the mirroring scope, since resizing them and changing their font can
// send notifications. The window then takes the rectangle Windows suggests, not one computed from
// the form.
void FormWindow::dpiChanged(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  const HFONT font = host_.fontFor(dpi);
  {
    const MirroringScope mirroring(mirroring_);
    for (const auto& native : controls_) native->rescale(dpi, font);
  }
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::showTrayIcon(const std::u16string& tip, std::function<void(TrayButton)> onPress) {
  if (!trayIcon_) trayIcon_ = std::make_unique<NotificationIcon>(window_);
  const Win32Status status = trayIcon_->show(tip, std::move(onPress));
  // An icon that did not appear is dropped before the error is thrown, so trayIcon_ does not keep
  // a useless object.
  if (!trayIcon_->shown()) trayIcon_.reset();
  throwIfFailed(status);
}

void FormWindow::removeTrayIcon() {
  trayIcon_.reset();
}

// Compares each model timer with what was last started natively. The timer at index 2 has the
// native id 3. An interval of zero or less counts as stopped. The state is updated only after
// SetTimer succeeds, so a failed start is tried again on the next call.
void FormWindow::timersChanged() {
  if (window_ == nullptr) return;
  const auto& timers = form_.timers();
  if (timers_.size() < timers.size()) timers_.resize(timers.size());
  for (size_t i = 0; i < timers.size(); ++i) {
    const Timer& timer = *timers[i];
    TimerState& state = timers_[i];
    const bool run = timer.enabled() && timer.intervalMs() > 0;
    // Only a timer that changed is (re)started: restarting the others would
    // put off their next tick.
    if (run && (!state.running || state.intervalMs != timer.intervalMs())) {
      if (SetTimer(window_, kFirstTimerId + i, static_cast<UINT>(timer.intervalMs()), nullptr) ==
          0) {
        throwIfFailed(Win32Status::lastError("SetTimer"));
      }
      state.running = true;
      state.intervalMs = timer.intervalMs();
    } else if (!run && state.running) {
      KillTimer(window_, kFirstTimerId + i);
      state.running = false;
    }
  }
}

// --- native → model ----------------------------------------------------------

void FormWindow::onTimer(UINT_PTR id) {
  // The subtraction is unsigned: an id of 0 wraps to a huge index and fails the range check. The
  // enabled test drops a tick that was already queued when its timer was switched off.
  const size_t index = id - kFirstTimerId;
  const auto& timers = form_.timers();
  if (index >= timers.size() || index >= timers_.size() || !timers[index]->enabled()) return;
  // A tick whose handler waits in a nested loop (a message box) is not
  // entered again by the ticks that come meanwhile.
  if (timers_[index].ticking) return;
  timers_[index].ticking = true;
  form_.runHandler(timers[index]->name(), u"onTick", timers[index]->onTick);
  // The handler may have changed the timers, so the index is checked again before use.
  if (index < timers_.size()) timers_[index].ticking = false;
}

// A nonzero lParam is the window handle of a control, whose id is in the low word and notification
// code in the high word. Handle and id must both match, and echoes of the model's own writes are
// ignored. Without a handle, a high word of 0 marks a menu choice.
void FormWindow::onCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam != 0) {
    NativeControl* native = nativeById(LOWORD(wParam));
    if (native != nullptr && native->window() == reinterpret_cast<HWND>(lParam) && !mirroring_) {
      native->command(HIWORD(wParam));
    }
    return;
  }
  if (HIWORD(wParam) != 0) return;
  if (MenuItem* item = menuBar_.command(LOWORD(wParam))) {
    form_.runHandler(item->name(), u"onClick", [item] { item->click(); });
  }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (trayIcon_ != nullptr) {
    if (const std::optional<TrayButton> button = trayIcon_->pressed(message, wParam, lParam)) {
      // A copy, because removing the icon inside the handler would otherwise destroy the function
      // while it runs.
      const auto onPress = trayIcon_->onPress();  // the handler may remove the icon
      if (onPress) form_.runHandler(u"trayIcon", u"onPress", [&] { onPress(*button); });
      return 0;
    }
  }
  switch (message) {
    case WM_COMMAND:
      onCommand(wParam, lParam);
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      NativeControl* native = nativeById(static_cast<int>(header.idFrom));
      if (native != nullptr && native->window() == header.hwndFrom && !mirroring_) {
        native->notify(header);
      }
      return 0;
    }
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLOREDIT: {
      const NativeControl* native = nativeById(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      // Without a colour of its own the control gets the default colours from DefWindowProcW.
      if (native == nullptr || !native->control().textColor) break;
      const std::uint32_t rgb = *native->control().textColor;
      const HDC dc = reinterpret_cast<HDC>(wParam);
      // The model keeps red in the high byte, while Windows keeps it in the low one: 0xFF8000 is
      // split into 255, 128 and 0 and put together again by RGB. The brush returned is a system
      // one and must not be deleted.
      SetTextColor(dc, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_DPICHANGED:
      dpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_TIMER:
      onTimer(wParam);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // No control has the focus: the form alone sees the key.
      if (keyDown(nullptr, keyEventFor(wParam), isSentKey())) return 0;
      break;
    case WM_ACTIVATE:
      // The high word is nonzero for a minimized window, which should not take the focus. After a
      // successful restore the default handling is skipped, as it would set the focus to the
      // window itself.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && restoreFocus()) return 0;
      break;
    case WM_SETFOCUS:
      restoreFocus();
      return 0;
    case WM_CLOSE: {
      // Returning 0 even when the form refuses keeps DefWindowProcW from destroying the window;
      // closing goes through the host alone.
      if (form_.mayCloseFromOutside()) host_.closeForm(form_);
      return 0;
    }
    case WM_DESTROY:
      // Done while the window handle still exists, since the icon was created with it. Detaching
      // here also stops later model changes from reaching controls that are about to go.
      trayIcon_.reset();
      detachFromModel();
      if (quitsOnDestroy_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      // This is the last message the window gets. The stored pointer is cleared so that windowProc
      // cannot reach this object through the handle again, and window_ is null before the host is
      // told, so isOpen already answers false.
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      host_.forget(*this);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  FormWindow* self = nullptr;
  // WM_NCCREATE carries the pointer given to CreateWindowExW, and it is stored with the window for
  // all later messages. A message that comes before it, such as WM_GETMINMAXINFO, finds no object
  // and gets the default handling.
  if (message == WM_NCCREATE) {
    self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  } else {
    self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return callbackBoundary(
      &self->form_, [&] { return self->handleMessage(message, wParam, lParam); },
      [&] { return DefWindowProcW(window, message, wParam, lParam); });
}

}  // namespace ui::win32
