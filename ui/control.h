// The control model. A window is a Form whose controls are members declared
// in tab order. Controls are plain data with change notification; a host
// (headless for tests, Win32 for the real program) shows them and reports
// what the user did.
//
// Event convention: onGotFocus, onChange, onClick and onKeyDown are plain
// std::function members the window sets in its constructor. onChange fires on
// every change of a text (by the user or the program, as the classic forms
// do), of a list's selection and of a check box; a calendar fires it only
// when the user moves it. onKeyDown may set KeyEvent::handled to swallow the
// key. A handler that lets an exception out is stopped there: the form
// catches it and the host reports it (Form::runHandler).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "ui/keys.h"

namespace ui {

class Form;
class Control;

enum class Property {
  Text,
  Visible,
  Enabled,
  ReadOnly,
  Items,
  Selection,
  Checked,
  Date,
  Bounds,
  MaxLength
};

// Implemented by a host that mirrors controls natively.
class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void controlChanged(Control& control, Property property) = 0;
  // Brings the model's caret and selection up to date before they are read.
  virtual void refreshSelection(Control&) {}
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Control {
 public:
  enum class Kind { TextBox, ListBox, ComboBox, CheckBox, Button, Label, MonthCalendar };

  Control(Form& form, Kind kind, std::u16string name, std::u16string text = {});
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::u16string& name() const { return name_; }
  Form& form() const { return form_; }

  // Text of a text box or combo box, caption of a label, button or check box.
  const std::u16string& text() const { return text_; }
  void setText(std::u16string text);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool canFocus() const { return visible_ && enabled_ && tabStop && kind_ != Kind::Label; }

  const Rect& bounds() const { return bounds_; }
  void setBounds(int x, int y, int width, int height);

  bool tabStop = true;
  // The colour of a list box's or text box's text as 0xRRGGBB; empty: the
  // system's. Set before the window opens.
  std::optional<std::uint32_t> textColor;
  std::function<void()> onGotFocus;
  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<void(KeyEvent&)> onKeyDown;

  void focus();
  bool hasFocus() const;

  ControlObserver* observer = nullptr;

  // Host side: the user changed the text in the native control.
  void textChangedByUser(std::u16string text);

 protected:
  void notify(Property p);
  void fire(const std::function<void()>& handler, std::u16string_view event);
  std::u16string text_;

 private:
  Form& form_;
  Kind kind_;
  std::u16string name_;
  bool visible_ = true;
  bool enabled_ = true;
  Rect bounds_;
};

class Label : public Control {
 public:
  Label(Form& form, std::u16string name, std::u16string caption = {})
      : Control(form, Kind::Label, std::move(name), std::move(caption)) {}
  bool bordered = false;  // drawn in a sunken frame, as a value shown to read
};

class Button : public Control {
 public:
  Button(Form& form, std::u16string name, std::u16string caption = {})
      : Control(form, Kind::Button, std::move(name), std::move(caption)) {}
  bool isDefault = false;  // Enter anywhere in the window clicks it
  bool isCancel = false;   // Esc anywhere in the window clicks it
  void click();
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::u16string name, std::u16string caption = {})
      : Control(form, Kind::CheckBox, std::move(name), std::move(caption)) {}
  bool checked() const { return checked_; }
  void setChecked(bool c);

 private:
  bool checked_ = false;
};

// Character sets of a font, as Windows numbers them.
inline constexpr int kDefaultCharset = 1;
inline constexpr int kJapaneseCharset = 128;  // Shift_JIS

// A text box's own font instead of the window's.
struct TextFont {
  std::u16string face;
  int points = 9;
  int charset = kDefaultCharset;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::u16string name) : Control(form, Kind::TextBox, std::move(name)) {}
  // Set before the window opens.
  bool multiLine = false;
  bool scrollBars = false;  // multi-line: vertical and horizontal
  // Multi-line: long lines wrap at the right edge instead of scrolling
  // sideways, so the scroll bar (with scrollBars) is the vertical one only.
  bool wrapLines = false;
  bool centred = false;
  std::optional<TextFont> font;

  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool r);
  // The most characters the box holds by typing, pasting or replaceSelection
  // (0: no limit): what would go past it is cut off, and a key into a full
  // box changes nothing. setText by the program is not limited.
  size_t maxLength() const { return maxLength_; }
  void setMaxLength(size_t length);

  // Caret and selection in UTF-16 units.
  size_t selStart();
  size_t selLength();
  std::u16string selectedText();
  void setSelection(size_t start, size_t length = 0);
  // Replaces the selection (or inserts at the caret) with as much of `text`
  // as the length limit leaves room for, and leaves the caret after it.
  void replaceSelection(const std::u16string& text);

  // Host side: the native caret moved.
  void selectionFromHost(size_t start, size_t length);

 private:
  void clampSelection();
  size_t roomFor(size_t replacedLength) const;
  bool readOnly_ = false;
  size_t maxLength_ = 0;
  size_t selStart_ = 0;
  size_t selLength_ = 0;
};

class ListBox : public Control {
 public:
  ListBox(Form& form, std::u16string name, Kind kind = Kind::ListBox)
      : Control(form, kind, std::move(name)) {}
  bool multiSelect = false;
  // Items side by side in this many columns, filled top to bottom; Left and
  // Right move to the neighbouring column.
  int columns = 1;

  const std::vector<std::u16string>& items() const { return items_; }
  void addItem(std::u16string item);
  void removeItem(size_t index);
  void clear();
  size_t count() const { return items_.size(); }
  // -1 when nothing is selected.
  int selectedIndex() const { return selected_; }
  void setSelectedIndex(int index);
  std::u16string selectedItem() const;

 protected:
  std::vector<std::u16string> items_;
  int selected_ = -1;
};

// A combo box: a list with an edit field (or a drop-down list only).
class ComboBox : public ListBox {
 public:
  ComboBox(Form& form, std::u16string name) : ListBox(form, std::move(name), Kind::ComboBox) {}
  bool dropDownList = false;
  // True while the list is dropped down (Alt+Down or F4 opens it, Enter and
  // Esc close it); then Enter and Esc are the list's own keys.
  bool droppedDown() const { return droppedDown_; }
  // Host side: the native list opened or closed.
  void droppedDownFromHost(bool open);

 private:
  bool droppedDown_ = false;
};

class MonthCalendar : public Control {
 public:
  MonthCalendar(Form& form, std::u16string name);
  const base::Date& date() const { return date_; }
  void setDate(const base::Date& d);  // by the program: no event
  void dateChangedByUser(const base::Date& d);

 private:
  base::Date date_;
};

}  // namespace ui
