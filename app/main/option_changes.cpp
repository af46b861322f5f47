// The main window following options changed in the settings window.
#include "app/main/main_form.h"

namespace app::main {

bool MainForm::followHolderSwitchOption() {
  if (app_.on(core::Flag::HolderSwitchByList)) {
    if (!app_.defaultHolderCurrent()) return false;
    holderList.setVisible(true);
    holderList.setEnabled(true);
    app_.selectHolder(0);
    app_.holders.read();
    fillHolderList();
    return true;
  }
  if (!app_.defaultHolderCurrent()) {
    // The notes shown belong to the other holder: offered for saving there
    // before the default holder's notes replace them; a save that fails
    // keeps them, the holder and its list.
    if (!askToSaveChanges()) return false;
    switchHolder(0);
  } else {
    // Panes that hold unsaved text keep it; the others are read again.
    notes_.reloadUnchanged();
    showNotes();
  }
  // The hidden list stands on the default holder, so renaming and deleting
  // never act on a line nobody sees.
  fillHolderList();
  holderList.setVisible(false);
  holderList.setEnabled(false);
  return true;
}

bool MainForm::restartAutoSave() {
  startAutoSaveTimer();
  return autoSaveTimer.enabled();
}

}  // namespace app::main
