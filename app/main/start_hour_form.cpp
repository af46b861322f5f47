/*
 * Offers the hours 0 to 23 in a list and stores the chosen one in time.dat. The file is written
 * before the running application takes over the hour, so a failed write is reported and leaves the
 * old hour in use and the window open.
 */
#include "app/main/start_hour_form.h"

#include "app/core/settings_files.h"
#include "app/kit/settings_messages.h"
#include "base/files.h"
#include "base/text.h"

namespace app::main {

namespace {

constexpr int kHours = 24;

}  // namespace

StartHourForm::StartHourForm(ui::Host& host, core::Application& app)
    : ui::Form(host, u"StartHourForm", u"起動時間の設定"), app_(app) {
  width = 260;
  height = 200;
  hourLabel.setBounds(8, 8, 120, 16);
  hourList.setBounds(8, 26, 120, 160);
  setButton.setBounds(160, 26, 88, 28);
  cancelButton.setBounds(160, 62, 88, 28);
  setButton.isDefault = true;  // Enter in the list sets too
  cancelButton.isCancel = true;
  setButton.onClick = [this] { storeHour(); };
  cancelButton.onClick = [this] { close(); };
}

void StartHourForm::load() {
  hourList.clear();
  // Hours are added in order from 0, so a list index is the hour itself; storeHour relies on this.
  for (int hour = 0; hour < kHours; ++hour) hourList.addItem(base::toText(hour) + u"時");
  hourList.setSelectedIndex(core::readStartHour(app_.appFile(u"time.dat")));
}

void StartHourForm::storeHour() {
  const int hour = hourList.selectedIndex();
  // A negative index means that nothing is selected.
  if (hour < 0) return;
  const std::u16string path = app_.appFile(u"time.dat");
  if (!base::writeLines(path, {base::toText(hour, 2)})) {
    kit::reportNotStored(host(), path);
    return;
  }
  app_.startHour = hour;
  close();
}

}  // namespace app::main
