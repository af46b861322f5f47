// The common Open and Save As dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/host.h"

namespace ui::win32 {

// "desc|pattern|desc|pattern" as the dialogs want it: NUL-separated pairs
// ending in two NULs (empty when there is no filter).
std::u16string nativeFilter(const std::u16string& filter);

// The chosen path, or nothing when the user cancels. Throws std::system_error
// when the dialog cannot be shown at all.
std::optional<std::u16string> showOpenDialog(HWND owner, const FileDialogOptions& options);
std::optional<std::u16string> showSaveDialog(HWND owner, const FileDialogOptions& options);

}  // namespace ui::win32
