/*
 * Puts together path strings and shortcut data; nothing here touches the disk.
 */
#include "setup/dayleaf_shortcut.h"

namespace setup {

std::u16string withTrailingBackslash(std::u16string folder) {
  if (folder.empty() || folder.back() != u'\\') folder += u'\\';
  return folder;
}

// substr stops at the end of the text, so an empty folder gives an empty drive instead of
// throwing. Callers check for three characters before building on it.
std::u16string windowsDrive(const std::u16string& windowsFolder) {
  return windowsFolder.substr(0, 3);
}

platform::Shortcut dayleafShortcut(const std::u16string& programFolder,
                                   std::u16string workingFolder, std::u16string arguments,
                                   HotKeyUse hotKey) {
  platform::Shortcut shortcut;
  shortcut.target = programFolder + u"dayleaf.exe";
  shortcut.arguments = std::move(arguments);
  shortcut.workingFolder = std::move(workingFolder);
  shortcut.iconFile = programFolder + u"dayleaf.exe";
  shortcut.iconIndex = 1;
  // Otherwise the hot key keeps its default, which has key 0.
  if (hotKey == HotKeyUse::CtrlShiftG) shortcut.hotKey = {u'G', true, true, false};
  // A normal window: the one state a screen reader user can find at once.
  shortcut.window = platform::WindowState::Normal;
  return shortcut;
}

}  // namespace setup
