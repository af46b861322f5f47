// startreg's window "設定": registers dayleaf to start at logon with "/p"
// (the Run value "dayleaf"), removes that, and makes or deletes the
// dayleaf shortcut in the Start menu's Programs folder, each alone or both
// at once with one closing message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "setup/setup_system.h"
#include "ui/form.h"

namespace setup::startreg {

// The Run value's data: the quoted program path and "/p", so a folder with
// spaces cannot start another program.
std::u16string logonCommandLine(const std::u16string& programFolder);

class StartupSetupForm : public ui::Form {
 public:
  StartupSetupForm(ui::Host& host, SetupSystem& system);

  ui::Button registerButton{*this, u"registerButton", u"スタートアップへの登録"};
  ui::Button createShortcutButton{*this, u"createShortcutButton", u"ショートカットの作成"};
  ui::Button registerBothButton{*this, u"registerBothButton", u"一括登録"};
  ui::Button unregisterButton{*this, u"unregisterButton", u"スタートアップの解除"};
  ui::Button deleteShortcutButton{*this, u"deleteShortcutButton", u"ショートカットの削除"};
  ui::Button removeBothButton{*this, u"removeBothButton", u"一括の削除"};
  ui::Button closeButton{*this, u"closeButton", u"終了"};

  void registerAtLogon();
  void createShortcut();
  void registerBoth();
  void unregisterAtLogon();
  void deleteShortcut();
  void removeBoth();

 private:
  // Each step shows its own failure; true when it did what it says.
  bool writeRunValue();
  bool removeRunValue();
  // `donePrefix` goes before the success message (a batch's first step).
  void createShortcutSaying(std::u16string_view donePrefix);
  void deleteShortcutSaying(std::u16string_view donePrefix);
  // The user's Programs folder with a trailing "\": the one the system
  // knows, else the first of the usual places that exists.
  std::optional<std::u16string> programsFolder();
  void tell(std::u16string_view text, std::u16string_view title);
  void fail(std::u16string_view text);
  void layout();

  SetupSystem& system_;
};

}  // namespace setup::startreg
