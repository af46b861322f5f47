// Shortcuts through IShellLinkW and IPersistFile, the shell's own interface
// (no scripting host needed).
#include "platform/shortcut_writer.h"

#include <windows.h>

#include <objidl.h>
#include <shlobj.h>

#include "base/wide_text.h"
#include "platform/win32/com_pointer.h"

namespace platform {
namespace {

using win32::ComApartment;
using win32::ComPointer;
using base::wide;

// Packs the key into the low byte and the modifiers into the high byte, as SetHotkey takes them.
// Key 0x41 with Ctrl (2) and Alt (4) gives 0x0641. Without a key the result is 0, no hot key,
// whatever modifiers are set.
WORD hotKeyCode(const HotKey& key) {
  if (key.key == 0) return 0;
  const BYTE modifiers = (key.shift ? HOTKEYF_SHIFT : 0) | (key.ctrl ? HOTKEYF_CONTROL : 0) |
                         (key.alt ? HOTKEYF_ALT : 0);
  return MAKEWORD(static_cast<BYTE>(key.key), modifiers);
}

int showCommand(WindowState state) {
  switch (state) {
    case WindowState::Maximized:
      return SW_SHOWMAXIMIZED;
    case WindowState::Minimized:
      // A shell link accepts only the normal, maximized and this minimized command, so
      // SW_SHOWMINIMIZED would not do here.
      return SW_SHOWMINNOACTIVE;
    case WindowState::Normal:
      break;
  }
  return SW_SHOWNORMAL;
}

// COM must already be entered on the calling thread, or the creation fails and the result is
// empty.
ComPointer<IShellLinkW> newShellLink() {
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link)))) {
    return nullptr;
  }
  return ComPointer<IShellLinkW>(link);
}

// Keeps COM entered through apartment_ while it lives, so it belongs to the thread that created
// it.
class ShellLinkWriter final : public ShortcutWriter {
 public:
  // Fills a new link object on each call, so no property of an earlier shortcut carries over. The
  // first property refused ends the call before anything is written to disk.
  bool save(const std::u16string& path, const Shortcut& shortcut) override {
    const ComPointer<IShellLinkW> link = newShellLink();
    if (!link) return false;
    if (FAILED(link->SetPath(wide(shortcut.target))) ||
        FAILED(link->SetArguments(wide(shortcut.arguments))) ||
        FAILED(link->SetWorkingDirectory(wide(shortcut.workingFolder))) ||
        FAILED(link->SetIconLocation(wide(shortcut.iconFile), shortcut.iconIndex)) ||
        FAILED(link->SetHotkey(hotKeyCode(shortcut.hotKey))) ||
        FAILED(link->SetShowCmd(showCommand(shortcut.window)))) {
      return false;
    }
    IPersistFile* rawFile = nullptr;
    // The same object also implements IPersistFile; this second interface is a reference of its
    // own, released separately from link.
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile)))) {
      return false;
    }
    const ComPointer<IPersistFile> file(rawFile);
    return SUCCEEDED(file->Save(wide(path), TRUE));
  }

 private:
  ComApartment apartment_;
};

}  // namespace

// The writer is made first because its apartment_ must enter COM before newShellLink can work. The
// link created here is only a trial and is released at once, so a system without shell links shows
// up as nullptr here and not at the first save.
std::unique_ptr<ShortcutWriter> createShortcutWriter() {
  auto writer = std::make_unique<ShellLinkWriter>();
  if (!newShellLink()) return nullptr;
  return writer;
}

}  // namespace platform
