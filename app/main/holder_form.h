// The holder window "ホルダ名": the name of a new holder, or the new name of
// the holder selected in the main window's holder list. "OK" makes or renames
// the holder's folder and writes holder.dat; a name that cannot be taken
// gets its message and the window stays open.
#pragma once

#include <optional>

#include "app/core/holder_table.h"
#include "ui/form.h"

namespace app::main {

class HolderForm : public ui::Form {
 public:
  // Creates a holder, or renames the holder at `renamed` (its name shown in
  // the box).
  HolderForm(ui::Host& host, core::HolderTable& holders, std::optional<size_t> renamed = std::nullopt);

  // Controls in tab order.
  ui::Label nameLabel{*this, u"nameLabel", u"ホルダ名"};
  ui::TextBox nameBox{*this, u"nameBox"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // "OK": the holder is made or renamed and the window closes, or the user
  // is told why not.
  void confirm();
  // True once the holder table was changed.
  bool changed() const { return changed_; }

 private:
  void layout();
  core::HolderTable& holders_;
  std::optional<size_t> renamed_;
  bool changed_ = false;
};

}  // namespace app::main
