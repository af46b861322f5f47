#include "app/main/edit_commands_time_window.h"

#include "app/kit/text_lines.h"

namespace app::main {

TimeWindow::TimeWindow(ui::Host& host) : ui::Form(host, u"TimeWindow", u"予定時間") {
  // Three columns of sixteen rows: the list is tall enough for sixteen items
  // at the usual font sizes and not for the twenty-four of two columns.
  width = 316;
  height = 316;
  timeList.columns = 3;
  timeList.setBounds(8, 8, 300, 300);
  for (const auto& entry : kit::timeTableEntries()) timeList.addItem(entry);
  timeList.setSelectedIndex(0);
  // Enter takes the selected entry; Esc closes without a choice.
  closeOnEsc = true;
  timeList.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.chord() != ui::plain(ui::key::kReturn)) return;
    e.handled = true;
    if (timeList.selectedIndex() >= 0) taken_ = timeList.selectedItem();
    close();
  };
}

}  // namespace app::main
