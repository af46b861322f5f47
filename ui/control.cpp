/*
 * Holds the state of the controls and passes changes on to the observer that mirrors them and to
 * the window's handlers. A setter stores the value, notifies the observer and fires the handler
 * last, so the handler finds the model already updated. Changes that come from the native side
 * skip the notification, since echoing them would send the value back where it came from. Handlers
 * run through the form, which stops their exceptions.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/form.h"

namespace ui {

Control::Control(Form& form, Kind kind, std::u16string name, std::u16string text)
    : text_(std::move(text)), form_(form), kind_(kind), name_(std::move(name)) {
  // Runs while the derived part is not yet built, so the form may only store the pointer.
  // Construction order becomes tab order.
  form.registerControl(*this);
}

void Control::notify(Property p) {
  if (observer != nullptr) observer->controlChanged(*this, p);
}

void Control::fire(const std::function<void()>& handler, std::u16string_view event) {
  form_.runHandler(name_, event, handler);
}

void Control::setText(std::u16string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The selection collapses to its old start, cut to the new length: a caret at 8 moves to 5 in a
  // text of five units.
  if (auto* box = dynamic_cast<TextBox*>(this)) box->setSelection(box->selStart(), 0);
  notify(Property::Text);
  fire(onChange, u"onChange");
}

void Control::textChangedByUser(std::u16string text) {
  if (text == text_) return;
  text_ = std::move(text);
  fire(onChange, u"onChange");
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  notify(Property::Visible);
}

void Control::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  notify(Property::Enabled);
}

void Control::setBounds(int x, int y, int width, int height) {
  bounds_ = {x, y, width, height};
  notify(Property::Bounds);
}

// Only asks the host; hasFocus() turns true once the form's controlGotFocus has run.
void Control::focus() { form_.host().setFocus(*this); }
bool Control::hasFocus() const { return form_.focused() == this; }

void Button::click() { fire(onClick, u"onClick"); }

void CheckBox::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  notify(Property::Checked);
  fire(onChange, u"onChange");
}

void TextBox::setReadOnly(bool r) {
  if (readOnly_ == r) return;
  readOnly_ = r;
  notify(Property::ReadOnly);
}

void TextBox::setMaxLength(size_t length) {
  if (maxLength_ == length) return;
  maxLength_ = length;
  notify(Property::MaxLength);
}

size_t TextBox::selStart() {
  if (observer != nullptr) observer->refreshSelection(*this);
  // Clamped after the refresh, so a native caret beyond the model's text cannot give a start past
  // its end.
  clampSelection();
  return selStart_;
}

size_t TextBox::selLength() {
  if (observer != nullptr) observer->refreshSelection(*this);
  clampSelection();
  return selLength_;
}

std::u16string TextBox::selectedText() {
  const size_t start = selStart();
  // substr throws when the start is past the end; the clamp in selStart() rules that out.
  return text_.substr(start, selLength());
}

void TextBox::setSelection(size_t start, size_t length) {
  selStart_ = start;
  selLength_ = length;
  clampSelection();
  notify(Property::Selection);
}

void TextBox::selectionFromHost(size_t start, size_t length) {
  selStart_ = start;
  selLength_ = length;
  clampSelection();
}

void TextBox::clampSelection() {
  selStart_ = std::min(selStart_, text_.size());
  selLength_ = std::min(selLength_, text_.size() - selStart_);
}

size_t TextBox::roomFor(size_t replacedLength) const {
  if (maxLength_ == 0) return std::u16string::npos;
  // replacedLength must not exceed the text, or this wraps round. With a limit of 10, 8 units held
  // and 3 replaced, 5 are kept and 5 more fit. A text that setText made longer than the limit
  // leaves room for 0.
  const size_t kept = text_.size() - replacedLength;
  return kept < maxLength_ ? maxLength_ - kept : 0;
}

void TextBox::replaceSelection(const std::u16string& text) {
  const size_t start = selStart();
  const size_t length = selLength();
  size_t fits = std::min(text.size(), roomFor(length));
  // A character of two UTF-16 units goes whole or not at all.
  if (fits < text.size() && fits > 0 && (text[fits - 1] & 0xFC00) == 0xD800) --fits;
  // With a selection the call goes on even if nothing fits, and the selection is deleted.
  if (fits == 0 && length == 0 && !text.empty()) return;  // a full box: refused, no change
  std::u16string next = text_;
  next.replace(start, length, text, 0, fits);
  text_ = std::move(next);
  selStart_ = start + fits;
  selLength_ = 0;
  notify(Property::Text);
  notify(Property::Selection);
  fire(onChange, u"onChange");
}

void ListBox::addItem(std::u16string item) {
  items_.push_back(std::move(item));
  notify(Property::Items);
}

void ListBox::removeItem(size_t index) {
  if (index >= items_.size()) return;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
  notify(Property::Items);
}

void ListBox::clear() {
  items_.clear();
  selected_ = -1;
  notify(Property::Items);
}

void ListBox::setSelectedIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == selected_) return;
  selected_ = index;
  // Written directly, not through setText, so onChange fires once. Deselecting leaves the text as
  // it was.
  if (kind() == Kind::ComboBox && index >= 0) text_ = items_[static_cast<size_t>(index)];
  notify(Property::Selection);
  fire(onChange, u"onChange");
}

std::u16string ListBox::selectedItem() const {
  return selected_ < 0 ? std::u16string() : items_[static_cast<size_t>(selected_)];
}

void ComboBox::droppedDownFromHost(bool open) { droppedDown_ = open; }

MonthCalendar::MonthCalendar(Form& form, std::u16string name)
    : Control(form, Kind::MonthCalendar, std::move(name)), date_(base::makeDate(2000, 1, 1)) {}

void MonthCalendar::setDate(const base::Date& d) {
  // An impossible date such as 31 February is dropped without a word, so date_ keeps its last
  // value.
  if (!d.ok() || d == date_) return;
  date_ = d;
  notify(Property::Date);
}

void MonthCalendar::dateChangedByUser(const base::Date& d) {
  if (!d.ok() || d == date_) return;
  date_ = d;
  fire(onChange, u"onChange");
}

}  // namespace ui
