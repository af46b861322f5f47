/*
 * Runs the common Open and Save As dialogs through one shared routine, which differs between the
 * two only in a flag and the function called. The filter text is first turned into the
 * NUL-separated form, and the options' file name is proposed. The outcome is a path, nothing on
 * cancel, or an exception.
 */
#include "ui/win32/file_dialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ui/win32/wide_text.h"

namespace ui::win32 {
namespace {

// Long enough for any path the shell can hand back.
constexpr size_t kPathCapacity = 32768;

enum class DialogKind { Open, Save };

std::optional<std::u16string> runDialog(DialogKind kind, HWND owner,
                                        const FileDialogOptions& options,
                                        const std::u16string& initialName) {
  const std::u16string filter = nativeFilter(options.filter);
  std::u16string path(kPathCapacity, u'\0');
  // The dialog reads the proposed name from this buffer and writes the choice back into it. At
  // most 32767 units are copied, so the last one stays NUL.
  path.replace(0, std::min(initialName.size(), kPathCapacity - 1), initialName);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.empty() ? nullptr : wide(filter);
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = wide(path);
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = options.initialFolder.empty() ? nullptr : wide(options.initialFolder);
  dialog.lpstrTitle = options.title.empty() ? nullptr : wide(options.title);
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (kind == DialogKind::Open) dialog.Flags |= OFN_FILEMUSTEXIST;

  const BOOL chosen =
      kind == DialogKind::Open ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
  if (chosen) return fromWide(wide(path));
  // A false return covers both cancel and failure; only this code tells them apart, zero meaning
  // cancel.
  const DWORD error = CommDlgExtendedError();
  if (error == 0) return std::nullopt;  // the user cancelled
  // The second run has an empty name, so it cannot come here again: there is at most one retry.
  if (error == FNERR_INVALIDFILENAME && !initialName.empty()) {
    // A proposed name the dialog refuses must not keep the user from choosing.
    return runDialog(kind, owner, options, u"");
  }
  throw std::runtime_error(
      std::string(kind == DialogKind::Open ? "GetOpenFileNameW" : "GetSaveFileNameW") +
      " failed: common dialog error " + std::to_string(error));
}

}  // namespace

// "Text|*.txt" becomes Text, NUL, *.txt, NUL, and the string's terminator supplies the second
// closing NUL.
std::u16string nativeFilter(const std::u16string& filter) {
  if (filter.empty()) return {};
  std::u16string result = filter;
  for (char16_t& c : result) {
    if (c == u'|') c = u'\0';
  }
  result += u'\0';  // with the string's own terminator: the closing double NUL
  return result;
}

std::optional<std::u16string> showOpenDialog(HWND owner, const FileDialogOptions& options) {
  return runDialog(DialogKind::Open, owner, options, options.fileName);
}

std::optional<std::u16string> showSaveDialog(HWND owner, const FileDialogOptions& options) {
  return runDialog(DialogKind::Save, owner, options, options.fileName);
}

}  // namespace ui::win32
