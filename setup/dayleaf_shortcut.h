// The dayleaf shortcut both setup programs make, and the path pieces they
// build its folders from. Paths are Windows paths ("\" between folders).
#pragma once

#include <string>

#include "platform/shortcut_writer.h"

namespace setup {

inline constexpr char16_t kShortcutFileName[] = u"dayleaf.lnk";

// `folder` with a trailing "\" (added when missing).
std::u16string withTrailingBackslash(std::u16string folder);

// The drive of the Windows folder: its first three characters ("C:\").
std::u16string windowsDrive(const std::u16string& windowsFolder);

enum class HotKeyUse { CtrlShiftG, None };

// A shortcut to dayleaf.exe in `programFolder` (which ends in "\"), with the
// program's icon.
platform::Shortcut dayleafShortcut(const std::u16string& programFolder,
                                   std::u16string workingFolder, std::u16string arguments,
                                   HotKeyUse hotKey);

}  // namespace setup
