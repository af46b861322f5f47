/*
 * Runs the window with two check boxes that writes dayleaf.lnk into up to two Start menu folders.
 * OK leads to makeShortcuts, which takes both targets from shortcutFolders, builds each shortcut
 * with dayleafShortcut and saves it through the system's writer. Failures are gathered and shown
 * in one message before the window closes. The form holds only a reference to the SetupSystem,
 * which must outlive it.
 */
#include "setup/linkmaker/link_maker_form.h"

#include "setup/dayleaf_shortcut.h"

namespace setup::linkmaker {
namespace {

// An older Windows layout below the drive: the folder whose presence marks
// it, and the folders the shortcuts are written to (the second layout tests
// the long name and writes through the short one).
struct OldLayout {
  const char16_t* tested;
  const char16_t* programs;
  const char16_t* startup;
};

// Tried from the top, and the first layout found wins. The paths have no leading "\" because a
// drive such as "C:\" goes in front.
constexpr OldLayout kOldLayouts[] = {
    {u"Documents and Settings\\All Users\\スタート メニュー\\プログラム\\スタートアップ",
     u"Documents and Settings\\All Users\\スタート メニュー\\プログラム",
     u"Documents and Settings\\All Users\\スタート メニュー\\プログラム\\スタートアップ"},
    {u"WINDOWS\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\ｽﾀｰﾄｱｯﾌﾟ", u"windows\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ",
     u"WINDOWS\\ｽﾀｰﾄﾒﾆ~1\\ﾌﾟﾛｸﾞﾗﾑ\\ｽﾀｰﾄｱｯﾌﾟ"},
};

}  // namespace

LinkMakerForm::LinkMakerForm(ui::Host& host, SetupSystem& system)
    : ui::Form(host, u"LinkMakerForm", u"linkmaker"), system_(system) {
  layout();
  programsBox.setChecked(true);
  startupBox.setChecked(true);
  okButton.isDefault = true;
  cancelButton.isCancel = true;
  okButton.onClick = [this] { makeShortcuts(); };
  cancelButton.onClick = [this] { close(); };
}

void LinkMakerForm::layout() {
  width = 372;
  height = 112;
  programsBox.setBounds(12, 12, 348, 22);
  startupBox.setBounds(12, 40, 348, 22);
  okButton.setBounds(168, 74, 92, 28);
  cancelButton.setBounds(268, 74, 92, 28);
}

ShortcutFolders LinkMakerForm::shortcutFolders() {
  platform::UserShell& shell = *system_.shell;
  const std::u16string drive = windowsDrive(system_.windowsFolder);
  // "C:\Windows" gives "C:\", three characters. Anything shorter would turn the layouts into
  // relative paths, so they are skipped.
  if (drive.size() == 3) {
    for (const OldLayout& layout : kOldLayouts) {
      if (shell.folderExists(drive + layout.tested)) {
        return {drive + layout.programs, drive + layout.startup};
      }
    }
  }
  // Either folder may be missing; makeShortcuts reports that.
  return {shell.startMenuFolder(platform::StartMenuFolder::Programs),
          shell.startMenuFolder(platform::StartMenuFolder::Startup)};
}

void LinkMakerForm::makeShortcuts() {
  if (!system_.shortcuts) {
    host().messageBox(u"エラー", ui::Buttons::Ok, ui::Icon::None, u"linkmaker");
    return;  // the window stays open
  }
  struct Wanted {
    bool ticked;
    const char16_t* place;
    // Refers into `folders` below, which therefore has to be a named local that outlives the
    // array.
    const std::optional<std::u16string>& folder;
    const char16_t* arguments;
    HotKeyUse hotKey;
  };
  const ShortcutFolders folders = shortcutFolders();
  const Wanted wanted[] = {
      {programsBox.checked(), u"プログラムホルダ", folders.programs, u"", HotKeyUse::CtrlShiftG},
      {startupBox.checked(), u"スタートアップホルダ", folders.startup, u"/p", HotKeyUse::None},
  };
  std::u16string failed;
  for (const Wanted& w : wanted) {
    if (!w.ticked) continue;
    const std::u16string folder = w.folder.value_or(u"");
    // These folders carry no trailing "\", so one is added here. With no folder the path is
    // meaningless, but the test below stops before using it.
    const std::u16string path = folder + u"\\" + kShortcutFileName;
    if (!w.folder || !system_.shortcuts->save(path, dayleafShortcut(system_.programFolder, folder,
                                                                    w.arguments, w.hotKey))) {
      // A missing folder is listed by its place alone, a failed save with the full path as well.
      failed += u"\r\n" + std::u16string(w.place) + (w.folder ? u": " + path : u"");
    }
  }
  if (!failed.empty()) {
    host().messageBox(u"ショートカットを作成できませんでした" + failed, ui::Buttons::Ok,
                      ui::Icon::Error, u"エラー");
  }
  close();
}

}  // namespace setup::linkmaker
