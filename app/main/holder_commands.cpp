// The holders in the main window: the holder list, switching holders by
// moving in it, and the File menu's commands that create, rename and delete
// a holder.
#include <algorithm>

#include "app/main/holder_form.h"
#include "app/main/main_form.h"

namespace app::main {

namespace {

void tell(ui::Host& host, const std::u16string& text) {
  host.messageBox(text, ui::Buttons::Ok, ui::Icon::None, u"");
}

}  // namespace

void MainForm::fillHolderList() {
  holderList.clear();
  for (size_t i = 0; i < app_.holders.size(); ++i) holderList.addItem(app_.holders[i].name);
  holderList.setSelectedIndex(static_cast<int>(app_.currentHolder()));
}

// The list shows only when holders are switched by it, and never in a timed
// start.
void MainForm::showHolderList() {
  const bool shown = app_.on(core::Flag::HolderSwitchByList) && !timedStart_;
  holderList.setVisible(shown);
  holderList.setEnabled(shown);
}

size_t MainForm::selectedHolder() const {
  const int selected = holderList.selectedIndex();
  return selected < 0 ? app_.currentHolder() : static_cast<size_t>(selected);
}

// A move in the list switches to the holder of the line it lands on; the
// notes shown are offered for saving in the holder they belong to first.
void MainForm::holderSelected() {
  const int selected = holderList.selectedIndex();
  if (selected >= 0 && static_cast<size_t>(selected) != app_.currentHolder()) {
    if (askToSaveBeforeMove()) {
      switchHolder(static_cast<size_t>(selected));
    } else {
      holderList.setSelectedIndex(static_cast<int>(app_.currentHolder()));
    }
  }
}

void MainForm::switchHolder(size_t index) {
  app_.selectHolder(index);
  clearPanes();
  loadPanes();
  composeNoticesBox(selectedDate());
}

void MainForm::createHolder() {
  if (app_.holders.full()) {
    tell(host(), u"ホルダは100個までしか作成できません");
    return;
  }
  HolderForm window(host(), app_.holders);
  window.showModal();
  if (window.changed()) holderList.addItem(app_.holders[app_.holders.size() - 1].name);
}

void MainForm::renameHolder() {
  const size_t index = selectedHolder();
  if (index == 0) {
    tell(host(), u"yorozuホルダは変更できません");
    return;
  }
  HolderForm window(host(), app_.holders, index);
  window.showModal();
  if (!window.changed()) return;
  // A renamed current holder stays current in its renamed folder.
  app_.selectHolder(app_.currentHolder());
  fillHolderList();
}

void MainForm::deleteHolder() {
  const size_t index = selectedHolder();
  if (index == 0) {
    tell(host(), u"yorozuホルダは削除できません");
    return;
  }
  const std::u16string name = app_.holders[index].name;
  if (app_.holders.holdsNotes(index) &&
      host().messageBox(name + u"ホルダを削除しますか", ui::Buttons::YesNo, ui::Icon::None,
                        u"削除") != ui::Answer::Yes) {
    return;
  }
  const core::HolderTable::Removal removal = app_.holders.remove(index);
  if (!removal.removed) {
    host().messageBox(removal.failedPath + u"に保存できませんでした", ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
    return;
  }
  if (removal.folderKept) {
    app_.speech.speak(name + u"のフォルダにはほかのファイルがあるため、フォルダは残しました");
  }
  // The holder now on the deleted one's line, or the last one.
  const size_t next = std::min(index, app_.holders.size() - 1);
  switchHolder(next);
  fillHolderList();
  if (holderList.hasFocus()) app_.speech.speak(app_.holders[next].name);
}

}  // namespace app::main
