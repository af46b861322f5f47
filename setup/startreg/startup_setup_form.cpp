/*
 * Registers and removes dayleaf's logon start and its Start menu shortcut. The button handlers
 * combine a Run list step (writeRunValue, removeRunValue) with a shortcut step
 * (createShortcutSaying, deleteShortcutSaying). A Run list step shows its own failure and returns
 * whether it worked; a shortcut step ends in one message, whose success text can begin with what
 * the earlier step did. Both shortcut steps ask programsFolder for the place, so creating and
 * deleting look in the same folders. No result is remembered between clicks.
 */
#include "setup/startreg/startup_setup_form.h"

#include "setup/dayleaf_shortcut.h"

namespace setup::startreg {
namespace {

// Writing and removing must use the same name, or unregistering would leave the entry behind.
constexpr char16_t kRunValueName[] = u"dayleaf";
constexpr char16_t kNoShortcutShell[] = u"Windows Scripting Hostがインストールされていません";

}  // namespace

std::u16string logonCommandLine(const std::u16string& programFolder) {
  return u"\"" + programFolder + u"dayleaf.exe\" /p";
}

StartupSetupForm::StartupSetupForm(ui::Host& host, SetupSystem& system)
    : ui::Form(host, u"StartupSetupForm", u"設定"), system_(system) {
  layout();
  closeButton.isCancel = true;  // Esc closes the window as well
  registerButton.onClick = [this] { registerAtLogon(); };
  createShortcutButton.onClick = [this] { createShortcut(); };
  registerBothButton.onClick = [this] { registerBoth(); };
  unregisterButton.onClick = [this] { unregisterAtLogon(); };
  deleteShortcutButton.onClick = [this] { deleteShortcut(); };
  removeBothButton.onClick = [this] { removeBoth(); };
  closeButton.onClick = [this] { close(); };
}

void StartupSetupForm::layout() {
  width = 392;
  height = 172;
  registerButton.setBounds(12, 12, 180, 32);
  createShortcutButton.setBounds(12, 52, 180, 32);
  registerBothButton.setBounds(12, 92, 180, 32);
  unregisterButton.setBounds(200, 12, 180, 32);
  deleteShortcutButton.setBounds(200, 52, 180, 32);
  removeBothButton.setBounds(200, 92, 180, 32);
  closeButton.setBounds(280, 132, 100, 28);
}

void StartupSetupForm::registerAtLogon() {
  if (writeRunValue()) tell(u"スタートアップに登録をしました", u"設定");
}

void StartupSetupForm::createShortcut() {
  createShortcutSaying(u"");
}

void StartupSetupForm::registerBoth() {
  // The argument is evaluated first, so the Run value is written, and a failure shown, before the
  // shortcut step starts. After a failure the shortcut is still attempted, and the empty prefix
  // keeps its message from claiming the registration.
  createShortcutSaying(writeRunValue() ? u"スタートアップの登録と" : u"");
}

void StartupSetupForm::unregisterAtLogon() {
  if (removeRunValue()) tell(u"スタートアップを解除しました", u"削除");
}

void StartupSetupForm::deleteShortcut() {
  deleteShortcutSaying(u"");
}

void StartupSetupForm::removeBoth() {
  // Same order as registerBoth: the Run value goes first, and the shortcut step runs whatever came
  // of it.
  deleteShortcutSaying(removeRunValue() ? u"スタートアップの解除と" : u"");
}

bool StartupSetupForm::writeRunValue() {
  if (system_.runList->set(kRunValueName, logonCommandLine(system_.programFolder))) return true;
  fail(u"スタートアップに登録できませんでした");
  return false;
}

// A value that is not there counts as removed.
bool StartupSetupForm::removeRunValue() {
  if (system_.runList->remove(kRunValueName)) return true;
  fail(u"スタートアップの登録を解除できませんでした");
  return false;
}

void StartupSetupForm::createShortcutSaying(std::u16string_view donePrefix) {
  if (!system_.shortcuts) {
    tell(kNoShortcutShell, u"エラー");
    return;
  }
  // The result ends in "\", so the file name is appended directly. With no folder the test below
  // stops before dereferencing it and reports the same failure as a failed save.
  const std::optional<std::u16string> folder = programsFolder();
  // The working folder is the Programs folder itself, "\" included.
  if (!folder || !system_.shortcuts->save(
                     *folder + kShortcutFileName,
                     dayleafShortcut(system_.programFolder, *folder, u"", HotKeyUse::CtrlShiftG))) {
    fail(u"ショートカットファイルを作成できませんでした");
    return;
  }
  tell(std::u16string(donePrefix) + u"ショートカットファイルを作成しました", u"設定");
}

void StartupSetupForm::deleteShortcutSaying(std::u16string_view donePrefix) {
  if (!system_.shortcuts) {
    tell(kNoShortcutShell, u"エラー");
    return;
  }
  const std::optional<std::u16string> folder = programsFolder();
  const std::u16string path = folder ? *folder + kShortcutFileName : u"";
  // No Programs folder and no file in it get the same message. `path` is empty without a folder,
  // but is then not looked up.
  if (!folder || !system_.shell->fileExists(path)) {
    tell(u"ショートカットファイルが見つかりません", u"削除");
    return;
  }
  // The file was found just above, so a refusal here is reported as a failed deletion, not as a
  // missing shortcut.
  if (!system_.shell->removeFile(path)) {
    fail(u"ショートカットファイルを削除できませんでした");
    return;
  }
  tell(std::u16string(donePrefix) + u"ショートカットファイルを削除しました", u"削除");
}

std::optional<std::u16string> StartupSetupForm::programsFolder() {
  platform::UserShell& shell = *system_.shell;
  const std::optional<std::u16string> known =
      shell.startMenuFolder(platform::StartMenuFolder::Programs);
  // A folder the system names but that does not exist is passed over in favour of the places
  // below.
  if (known && shell.folderExists(*known)) return withTrailingBackslash(*known);

  // Without a drive the places below would name folders relative to
  // wherever the program was started.
  const std::u16string drive = windowsDrive(system_.windowsFolder);
  if (drive.size() < 3) return std::nullopt;
  // Order matters, as the first existing place is taken. With C:\Windows and the user hanako, the
  // first is C:\Users\hanako\AppData\Roaming\Microsoft\Windows\Start Menu\Programs.
  const std::u16string places[] = {
      drive + u"Users\\" + shell.userName() +
          u"\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs",
      drive + u"Documents and Settings\\All Users\\スタート メニュー\\プログラム",
      drive + u"windows\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ",
  };
  for (const std::u16string& place : places) {
    if (shell.folderExists(place)) return withTrailingBackslash(place);
  }
  return std::nullopt;
}

void StartupSetupForm::tell(std::u16string_view text, std::u16string_view title) {
  host().messageBox(std::u16string(text), ui::Buttons::Ok, ui::Icon::None, std::u16string(title));
}

// Unlike tell, uses the error icon and a fixed title.
void StartupSetupForm::fail(std::u16string_view text) {
  host().messageBox(std::u16string(text), ui::Buttons::Ok, ui::Icon::Error, u"エラー");
}

}  // namespace setup::startreg
