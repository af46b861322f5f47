// linkmaker's window "linkmaker": makes the dayleaf shortcuts in the Start
// menu's Programs folder and in its Startup folder (that one with "/p", so
// dayleaf does its timed start at logon), then ends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/setup_system.h"
#include "ui/form.h"

namespace setup::linkmaker {

// Where the two shortcuts go; a folder is missing when none was found.
struct ShortcutFolders {
  std::optional<std::u16string> programs;
  std::optional<std::u16string> startup;
};

class LinkMakerForm : public ui::Form {
 public:
  LinkMakerForm(ui::Host& host, SetupSystem& system);

  ui::CheckBox programsBox{*this, u"programsBox", u"プログラムホルダ内にショートカットを作る"};
  ui::CheckBox startupBox{*this, u"startupBox", u"スタートアップホルダ内にショートカットを作る"};
  ui::Button okButton{*this, u"okButton", u"OK"};
  ui::Button cancelButton{*this, u"cancelButton", u"キャンセル"};

  // Makes the ticked shortcuts and closes the window; tells only of the
  // ones it could not make.
  void makeShortcuts();
  // The all-users folders of the older Windows layouts when one exists, else
  // the current user's own folders.
  ShortcutFolders shortcutFolders();

 private:
  void layout();
  SetupSystem& system_;
};

}  // namespace setup::linkmaker
