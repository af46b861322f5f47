// A model control paired with its native child window: one small class per
// kind of control (native_<kind>.cpp) creates the window, brings it in line
// with the model (model → native) and turns its notifications into model
// calls (native → model). Everything about a kind lives in its own file;
// makeNativeControl picks the class.
//
// Event convention: the form window reflects WM_COMMAND and WM_NOTIFY to the
// control they come from (command, notify), except while the host itself is
// writing to the control (its notifications are echoes). Each call into the
// model compares with the model first, so an echo changes nothing. Every
// key-down reaches the form first (FormWindow::keyDown); what the form leaves
// alone goes to the control's own procedure (ownKey).
//
// Child window identifiers: the control at index i of Form::controls() has
// the id kFirstControlId + i (GetDlgItem(formWindow, 1000 + i)). The
// end-to-end driver finds controls by these ids, so they follow the order in
// which a form declares its controls.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/control.h"
#include "ui/win32/win32_status.h"

namespace ui::win32 {

class FormWindow;

inline constexpr int kFirstControlId = 1000;

class NativeControl {
 public:
  NativeControl(Control& control, FormWindow& form) : control_(control), form_(form) {}
  virtual ~NativeControl() = default;
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  Control& control() const { return control_; }
  FormWindow& form() const { return form_; }
  HWND window() const { return window_; }
  // The window that holds the keyboard focus: the control's own, or a
  // drop-down combo box's edit.
  HWND focusWindow() const { return focusWindow_; }

  // Creates the child window, routes its keys and focus to the form and
  // shows the model's state. `dpi` scales the model's bounds.
  [[nodiscard]] Win32Status create(HWND parent, int index, HFONT font, int dpi);
  // Model → native for one property.
  void mirror(Property property);
  // The window moved to a screen with another DPI.
  void rescale(int dpi, HFONT font);

  // Native → model: a WM_COMMAND notification code, a WM_NOTIFY header.
  virtual void command(WORD code) { (void)code; }
  virtual void notify(const NMHDR& header) { (void)header; }
  // Brings the state the model reads lazily up to date (a caret, an open
  // list) before the model or the key policy looks at it.
  virtual void refreshModel() {}

 protected:
  struct CreateArgs {
    const wchar_t* className;
    DWORD style = 0;
    DWORD exStyle = 0;
    bool withText = true;  // created with the model's text as its window text
  };
  virtual CreateArgs createArgs() const = 0;
  // After creation: limits, the focus window, the state not given at creation.
  virtual void created() {}
  // Model → native for the properties each kind has: text, items,
  // selection, check mark, date, read-only.
  virtual void mirrorOwn(Property property);
  // Extra height below the model's bounds (a combo box's drop-down list).
  virtual int extraHeight() const { return 0; }
  // The font to show: the form's, unless the control has its own at `dpi`.
  virtual HFONT fontFor(HFONT formFont, int dpi) {
    (void)dpi;
    return formFont;
  }
  // A key the form left to the control (`window` is the control's window or
  // its focus window): by default the system control's own procedure.
  virtual LRESULT ownKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                         const KeyEvent& key);

  void setFocusWindow(HWND window) { focusWindow_ = window; }
  // A caption's text (label, button, check box) written when it differs.
  void mirrorWindowText();

 private:
  static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data);
  LRESULT handleSubclassed(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT keyDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  RECT scaledRect() const;

  Control& control_;
  FormWindow& form_;
  HWND window_ = nullptr;
  HWND focusWindow_ = nullptr;
  int dpi_ = 96;
};

// The class for the model control's kind (native_kinds.cpp).
std::unique_ptr<NativeControl> makeNativeControl(Control& control, FormWindow& form);

}  // namespace ui::win32
