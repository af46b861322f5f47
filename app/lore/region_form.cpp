/*
 * Shows the region list, marks the current choice and hands a new one back through the LoreState
 * it shares with its caller. load() fills the list or, with no regions, reports that and closes;
 * Enter in the list and the OK button both end in accept().
 */
#include "app/lore/region_form.h"

#include "app/tools/focus_speech.h"

namespace app::lore {

RegionForm::RegionForm(ui::Host& host, core::Application& app, LoreState& state)
    : ui::Form(host, u"RegionForm", u"地域選択"), app_(app), state_(state) {
  layout();
  okButton.isDefault = true;  // Enter in the list
  cancelButton.isCancel = true;
  regionList.onKeyDown = [this](ui::KeyEvent& e) {
    if (e.keyCode == ui::key::kReturn && !e.ctrl && !e.alt) {
      e.handled = true;
      accept();
    }
  };
  regionList.onGotFocus = [this] {
    app_.speech.speak(tools::controlSpeech(regionLabel.text(), regionList.selectedItem()));
  };
  okButton.onClick = [this] { accept(); };
  cancelButton.onClick = [this] { close(); };
}

void RegionForm::layout() {
  width = 320;
  height = 300;
  regionLabel.setBounds(8, 8, 304, 16);
  regionList.setBounds(8, 26, 304, 226);
  okButton.setBounds(144, 262, 80, 28);
  cancelButton.setBounds(232, 262, 80, 28);
}

void RegionForm::load() {
  if (!state_.regions || state_.regions->empty()) {
    host().messageBox(u"地域の一覧 ido.dat がないか、地域が書かれていません", ui::Buttons::Ok,
                      ui::Icon::Warning, u"デイリーフ");
    close();
    return;
  }
  const RegionTable& regions = *state_.regions;
  for (size_t i = 0; i < regions.size(); ++i) regionList.addItem(regionListEntry(i, regions[i]));
  // The stored index can lie past the list, up to kMaxRegions; nothing is selected then, and
  // accept() closes without a change unless the user picks a region.
  if (state_.regionIndex >= 0 && static_cast<size_t>(state_.regionIndex) < regions.size()) {
    regionList.setSelectedIndex(state_.regionIndex);
  }
}

void RegionForm::accept() {
  const int chosen = regionList.selectedIndex();
  if (chosen >= 0 && chosen != state_.regionIndex) {
    const std::u16string file = app_.appFile(u"idoset.dat");
    if (!writeRegionIndex(file, chosen)) {
      // The choice still holds while the window is open.
      host().messageBox(file + u"に保存できませんでした", ui::Buttons::Ok, ui::Icon::Error,
                        u"エラー");
    }
    state_.regionIndex = chosen;
    // Marks the fields as out of date, since they were filled for the former region and must be
    // computed again.
    state_.loaded = false;
  }
  close();
}

}  // namespace app::lore
