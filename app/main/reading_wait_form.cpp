/*
 * Lets the user pick or type a number of seconds and keeps it as milliseconds. load() fills the
 * list and selects the entry that matches readtime.dat. Enter in the box and the set button both
 * end in storeWait(), which writes the file first and only then changes app_.readWait and closes.
 * A refused number or a failed write leaves the window open with the old wait still in force.
 */
#include "app/main/reading_wait_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/core/settings_files.h"
#include "app/kit/settings_messages.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace app::main {

namespace {

constexpr int kFirstSeconds = 10;
constexpr int kLastSeconds = 180;
// Entries a Page Up or Page Down moves over.
constexpr int kPageEntries = 10;

}  // namespace

ReadingWaitForm::ReadingWaitForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"ReadingWaitForm", u"読み上げ秒数の設定"), app_(app) {
  width = 280;
  height = 110;
  secondsLabel.setBounds(8, 8, 140, 16);
  secondsBox.setBounds(8, 26, 140, 200);
  setButton.setBounds(180, 26, 88, 28);
  cancelButton.setBounds(180, 62, 88, 28);
  setButton.isDefault = true;
  cancelButton.isCancel = true;
  secondsBox.onGotFocus = [this] {
    app_.speech.speak(secondsLabel.text() + u"の文字入力\r\nまたは　選択\r\n" + secondsBox.text());
  };
  secondsBox.onKeyDown = [this](ui::KeyEvent& e) { listKey(e); };
  setButton.onClick = [this] { storeWait(); };
  cancelButton.onClick = [this] { close(); };
}

void ReadingWaitForm::load() {
  secondsBox.clear();
  for (int s = kFirstSeconds; s <= kLastSeconds; ++s) secondsBox.addItem(base::toText(s));
  // The entry of the stored milliseconds in whole seconds, else the first.
  int index = 0;
  const auto line = core::firstLine(app_.appFile(u"readtime.dat"));
  if (const auto ms = line ? base::parseNumber(*line) : std::nullopt) {
    // A stored 15000 gives 15 and so index 5; 15500 gives 15.5, fails the whole-number test and
    // leaves index 0.
    const double seconds = *ms / 1000;
    if (seconds == std::floor(seconds) && seconds >= kFirstSeconds && seconds <= kLastSeconds) {
      index = static_cast<int>(seconds) - kFirstSeconds;
    }
  }
  secondsBox.setSelectedIndex(index);
}

void ReadingWaitForm::speakText() {
  app_.speech.speak(secondsBox.text());
}

// Page Up and Page Down move through the list and say where it is; with
// Ctrl they go to its first or last entry. Enter sets, as the button does.
void ReadingWaitForm::listKey(ui::KeyEvent& e) {
  // With the list dropped down, Enter stays unhandled and is left to the combo box.
  if (e.keyCode == ui::key::kReturn && !e.alt && !e.ctrl && !e.shift && !secondsBox.droppedDown()) {
    e.handled = true;
    storeWait();
    return;
  }
  if (e.alt || e.shift || (e.keyCode != ui::key::kPageUp && e.keyCode != ui::key::kPageDown)) {
    return;
  }
  // 10 to 180 makes 171 entries, so last is 170.
  const int last = static_cast<int>(secondsBox.count()) - 1;
  const bool up = e.keyCode == ui::key::kPageUp;
  int index = secondsBox.selectedIndex();
  if (e.ctrl) {
    index = up ? 0 : last;
  } else if (index < 0) {
    // With no entry selected there is nothing to count from, so either key starts at the first.
    index = 0;
  } else {
    // Page Down from 165 would give 175 and is held at 170.
    index = std::clamp(index + (up ? -kPageEntries : kPageEntries), 0, last);
  }
  secondsBox.setSelectedIndex(index);
  e.handled = true;
  speakText();
}

void ReadingWaitForm::storeWait() {
  const auto number = base::parseNumber(secondsBox.text());
  // A typed fraction is cut off, 12.7 giving 12000. The range is tested while the value is still a
  // double, because converting one that does not fit an int32_t is undefined.
  const double ms = number ? base::integerPart(*number) * 1000 : 0;
  if (!number || ms < std::numeric_limits<int32_t>::min() ||
      ms > std::numeric_limits<int32_t>::max()) {
    host().messageBox(u"数字ではありません", ui::Buttons::Ok, ui::Icon::None, u"");
    return;
  }
  const std::u16string path = app_.appFile(u"readtime.dat");
  if (!base::writeLines(path, {base::toText(static_cast<int64_t>(ms))})) {
    kit::reportNotStored(host(), path);
    return;
  }
  app_.readWait = static_cast<int32_t>(ms);
  close();
}

}  // namespace app::main
