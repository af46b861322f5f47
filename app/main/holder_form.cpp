/*
 * Asks for a holder's name and hands it to the holder table, which decides whether it can be
 * taken. The optional index given at construction settles the mode: without it confirm() creates a
 * holder, with it confirm() renames that one. Only HolderChange::Done sets changed() and closes
 * the window; another result is turned into a message and the focus returns to the box for a new
 * try.
 */
#include "app/main/holder_form.h"

namespace app::main {

namespace {

const char16_t* refusalOf(core::HolderChange change) {
  switch (change) {
    case core::HolderChange::NoName:
      return u"名前が指定されていません";
    case core::HolderChange::ScriptFolder:
      return u"このホルダは、作成できません。";
    case core::HolderChange::Full:
      return u"ホルダは100個までしか作成できません";
    // Covers the remaining refusals, such as a name already taken.
    default:
      return u"ホルダが作成できません";
  }
}

}  // namespace

HolderForm::HolderForm(ui::Host& host, core::HolderTable& holders, std::optional<size_t> renamed)
    : ui::Form(host, u"HolderForm", u"ホルダ名"), holders_(holders), renamed_(renamed) {
  layout();
  if (renamed_) nameBox.setText(holders_[*renamed_].name);
  okButton.isDefault = true;  // Enter in the box
  cancelButton.isCancel = true;
  nameBox.onKeyDown = [](ui::KeyEvent& e) {
    if (e.keyCode == ui::key::kUp || e.keyCode == ui::key::kDown) e.handled = true;
  };
  okButton.onClick = [this] { confirm(); };
  cancelButton.onClick = [this] { close(); };
}

void HolderForm::layout() {
  width = 300;
  height = 96;
  nameLabel.setBounds(8, 8, 284, 16);
  nameBox.setBounds(8, 26, 284, 24);
  okButton.setBounds(124, 60, 80, 28);
  cancelButton.setBounds(212, 60, 80, 28);
}

void HolderForm::confirm() {
  const core::HolderChange change =
      renamed_ ? holders_.rename(*renamed_, nameBox.text()) : holders_.create(nameBox.text());
  if (change != core::HolderChange::Done) {
    host().messageBox(refusalOf(change), ui::Buttons::Ok, ui::Icon::None, u"");
    nameBox.focus();
    return;
  }
  changed_ = true;
  close();
}

}  // namespace app::main
