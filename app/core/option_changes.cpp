// The main window following options changed in the settings window.
#include "app/core/main_form.h"

namespace app::core {

bool MainForm::followHolderSwitchOption() {
  const bool defaultHolderCurrent = app_.currentHolder == 0;
  if (app_.on(Flag::HolderSwitchByList)) {
    if (!defaultHolderCurrent) return false;
    holderList.setVisible(true);
    holderList.setEnabled(true);
    holderList.clear();
    holderList.addItem(u"yorozu");
    return true;
  }
  if (!defaultHolderCurrent) {
    // The notes shown belong to the other holder: offered for saving there
    // before the default holder's notes replace them.
    askToSaveChanges();
    app_.currentHolder = 0;
    app_.holderFolder = app_.defaultHolderFolder();
    clearPanes();
  }
  // Panes that hold unsaved text keep it; the others are read again.
  for (Pane pane : kPanes) {
    if (notes_.changed(pane)) continue;
    notes_.clear(pane);
    notes_.load(pane);
    paneBox(pane).setText(notes_.text(pane));
  }
  holderList.setVisible(false);
  holderList.setEnabled(false);
  return true;
}

bool MainForm::restartAutoSave() {
  startAutoSaveTimer();
  return autoSaveTimer.enabled();
}

void MainForm::refreshNoticesBox() {
  if (app_.currentHolder != 0) return;
  noticesBox.setText(u"");
  if (composeNotices) composeNotices(selectedDate());
  const bool shown = !noticesBox.text().empty();
  noticesBox.setVisible(shown);
  noticesBox.setEnabled(shown);
}

}  // namespace app::core
