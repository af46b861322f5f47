// The region window "地域選択": the regions of ido.dat in a list; OK keeps
// the chosen one in idoset.dat for the sun and moon times.
#pragma once

#include <optional>

#include "app/core/application.h"
#include "app/lore/regions.h"
#include "ui/form.h"

namespace app::lore {

// What the calendar lore window knows of its regions while it is open.
struct LoreState {
  std::optional<RegionTable> regions;  // nothing when ido.dat is missing
  int regionIndex = kDefaultRegionIndex;
  // The files have been read and the fields filled for the current region.
  bool loaded = false;
};

class RegionForm : public ui::Form {
 public:
  RegionForm(ui::Host& host, core::Application& app, LoreState& state);

  void load() override;

  // Controls in tab order.
  ui::Label regionLabel{*this, u"regionLabel", u"地域選択"};
  ui::ListBox regionList{*this, u"regionList"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // Keeps the selected region when it is another one (writing idoset.dat)
  // and closes.
  void accept();

 private:
  void layout();
  core::Application& app_;
  LoreState& state_;
};

}  // namespace app::lore
