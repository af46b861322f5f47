// A text box as a system edit control.
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <algorithm>

#include "ui/win32/form_window.h"
#include "ui/win32/gui_font.h"
#include "ui/win32/native_control.h"
#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

class NativeTextBox final : public NativeControl {
 public:
  NativeTextBox(TextBox& box, FormWindow& form) : NativeControl(box, form), box_(box) {}

  void command(WORD code) override {
    if (code == EN_CHANGE) box_.textChangedByUser(windowText(window()));
  }

  void refreshModel() override {
    // While the model's own selection is being written, its values are the truth.
    if (form().mirroring()) return;
    DWORD start = 0, end = 0;
    SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    box_.selectionFromHost(start, end - start);
  }

 private:
  CreateArgs createArgs() const override {
    const bool wraps = box_.multiLine && box_.wrapLines;
    DWORD style = (wraps ? 0 : ES_AUTOHSCROLL) | (box_.readOnly() ? ES_READONLY : 0) |
                  (box_.centred ? ES_CENTER : 0);
    if (box_.multiLine) {
      style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
      if (box_.scrollBars) style |= WS_VSCROLL | (wraps ? 0 : WS_HSCROLL);
    }
    return {WC_EDITW, style, WS_EX_CLIENTEDGE};
  }

  void created() override {
    mirrorMaxLength();
    mirrorSelection();
  }

  HFONT fontFor(HFONT formFont, int dpi) override {
    if (!box_.font) return formFont;
    UniqueFont font = createFont(wide(box_.font->face), box_.font->points, box_.font->charset, dpi);
    if (!font) return formFont;
    retiredFont_ = std::move(font_);  // the edit's until it has the new one
    font_ = std::move(font);
    return font_.get();
  }

  void mirrorOwn(Property property) override {
    switch (property) {
      case Property::Text:
        return mirrorText();
      case Property::Selection:
        return mirrorSelection();
      case Property::ReadOnly:
        SendMessageW(window(), EM_SETREADONLY, box_.readOnly() ? TRUE : FALSE, 0);
        return;
      case Property::MaxLength:
        return mirrorMaxLength();
      default:
        return;
    }
  }

  // 0 is no limit beyond memory, so a long memo does not stop taking keys at
  // the edit's default 32767 characters.
  void mirrorMaxLength() { SendMessageW(window(), EM_SETLIMITTEXT, box_.maxLength(), 0); }

  void mirrorText() {
    if (windowText(window()) == box_.text()) return;
    // Setting an edit's text moves its caret to the start; the model keeps it
    // where it was (within the new text).
    DWORD start = 0, end = 0;
    SendMessageW(window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    SetWindowTextW(window(), wide(box_.text()));
    const auto size = static_cast<DWORD>(box_.text().size());
    SendMessageW(window(), EM_SETSEL, std::min(start, size), std::min(end, size));
  }

  void mirrorSelection() {
    // Read while the selection refresh is held off: these are the model's own values.
    const size_t start = box_.selStart();
    const size_t end = start + box_.selLength();
    SendMessageW(window(), EM_SETSEL, start, static_cast<LPARAM>(end));
    SendMessageW(window(), EM_SCROLLCARET, 0, 0);
  }

  TextBox& box_;
  UniqueFont font_;  // the box's own font, when it has one
  UniqueFont retiredFont_;
};

}  // namespace

std::unique_ptr<NativeControl> makeNativeTextBox(TextBox& box, FormWindow& form) {
  return std::make_unique<NativeTextBox>(box, form);
}

}  // namespace ui::win32
