// A form's native top-level window: client size from the form (scaled by
// the DPI of its screen), caption, menu bar and one real child control per
// model control. It keeps the model and the native controls in step both
// ways and routes keys, focus, timers, menu commands and its notification
// icon's presses to the model.
//
// Event convention: every call into the model from a window procedure goes
// through a model entry point that reports its handlers' failures
// (Form::runHandler, Form::dispatchKey, Control's change and click paths);
// the procedures themselves catch anything else (callback_boundary.h).
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/win32/menu_builder.h"
#include "ui/win32/native_control.h"
#include "ui/win32/notification_icon.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

class Win32Host;

class FormWindow final : public ControlObserver, public MenuObserver {
 public:
  // Creates the hidden window with its menu bar and controls. `owner` is the
  // window of the form that opened it (nullptr for the main form).
  [[nodiscard]] static Win32Status create(Win32Host& host, Form& form, HWND owner,
                                          std::unique_ptr<FormWindow>& out);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  Form& form() const { return form_; }
  HWND window() const { return window_; }
  HWND owner() const { return owner_; }
  bool isOpen() const { return window_ != nullptr; }
  int dpi() const { return dpi_; }
  HWND controlWindow(const Control& control) const;
  NativeControl* nativeOf(const Control& control) const;
  // True while the host writes the model's state to the native controls:
  // their notifications are echoes.
  bool mirroring() const { return mirroring_; }

  // The main form ends the message loop when its window goes.
  void setQuitsOnDestroy() { quitsOnDestroy_ = true; }
  // Keeps the owner disabled until this window closes (a modal form).
  void disableOwner();
  // Shows and activates the window and gives the focus to the control asked
  // for during load, or to the form's initial focus.
  void show();
  void setVisible(bool visible);
  // Moves the native focus to the control; the model hears it even when the
  // focus was already there. Before the window is shown the request waits.
  void focus(Control& control);
  // The owner side of a closed modal form: the focus comes back to the
  // control that had it (Form::focusToRestore), which hears it again.
  void focusReturned();
  void timersChanged();
  void showTrayIcon(const std::u16string& tip, std::function<void(TrayButton)> onPress);
  void removeTrayIcon();
  // True the first time only: a form closes once.
  bool beginClose();
  // Gives the owner back its input, then destroys the window.
  void destroy();

  // From the controls' subclass procedures (native_control.cpp).
  bool keyDown(Control* target, KeyEvent event, bool sentByProgram);
  void gotFocus(Control& control);

  // Model → native.
  void controlChanged(Control& control, Property property) override;
  void refreshSelection(Control& control) override;
  void menuChanged(MenuItem& item) override;

 private:
  FormWindow(Win32Host& host, Form& form, HWND owner);
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  [[nodiscard]] Win32Status createWindow();
  [[nodiscard]] Win32Status createControls();
  [[nodiscard]] Win32Status installMenuBar();
  void attachToModel();
  void detachFromModel();
  void fitClientSize();
  void dpiChanged(int dpi, const RECT& suggested);
  NativeControl* nativeById(int id) const;
  bool restoreFocus();
  void onCommand(WPARAM wParam, LPARAM lParam);
  void onTimer(UINT_PTR id);

  struct TimerState {
    bool running = false;
    int intervalMs = 0;
    bool ticking = false;  // a tick's handler is still running (in a nested loop)
  };

  Win32Host& host_;
  Form& form_;
  HWND owner_;
  HWND window_ = nullptr;
  DWORD style_ = 0;
  DWORD exStyle_ = 0;
  int dpi_ = 96;
  bool quitsOnDestroy_ = false;
  bool ownerDisabled_ = false;
  bool closing_ = false;
  bool mirroring_ = false;       // model → native writes: their notifications are echoes
  bool restoringFocus_ = false;  // activation puts the focus back: not a new focus
  Control* pendingFocus_ = nullptr;
  std::vector<std::unique_ptr<NativeControl>> controls_;  // index = position in form.controls()
  NativeMenuBar menuBar_;
  std::vector<TimerState> timers_;
  std::unique_ptr<NotificationIcon> trayIcon_;
};

}  // namespace ui::win32
